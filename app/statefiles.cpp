// The state files: restored during the creation sequence, written back at exit. A file that does
// not exist is a first run; any other failure is reported and the rest goes on, and a file that
// could not be read is left as it was rather than overwritten with an empty default.
#include "app/mainfrm.h"

#include "platform/application.h"
#include "platform/combobox.h"
#include "platform/filesys.h"
#include "platform/listbox.h"
#include "platform/richedit.h"
#include "platform/sysutils.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSlider>

namespace {

const QString kBackupFile = QStringLiteral("keep.vak");
const QString kMemoFile = QStringLiteral("memopad.rtf");
const QString kHistoryFile = QStringLiteral("conf.vak");
const QString kVoiceFile = QStringLiteral("cfig.vak");

QString listFile(int k) { return QStringLiteral("list%1.vak").arg(k); }

// The memo file may come from a system whose file names ignore case ("Memopad.rtf").
QString existingMemoFile()
{
    if (QFileInfo::exists(kMemoFile))
        return kMemoFile;
    // Name filters match without regard to case.
    const QStringList found = QDir().entryList({kMemoFile}, QDir::Files);
    return found.isEmpty() ? kMemoFile : found.first();
}

// The settings memo keeps its lines apart with LF, whatever line ends the file had.
QString withLfLineEnds(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QByteArray withCrLfLineEnds(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8();
}

} // namespace

void TForm1::RestoreFile(const QString &fileName, const std::function<void(const QString &)> &load)
{
    if (!FileSys::Exists(fileName))
        return;
    try {
        load(fileName);
    } catch (...) {
        m_unreadableFiles.insert(fileName);
        Application::HandleException();
    }
}

void TForm1::RestoreState()
{
    RestoreFile(kBackupFile, [this](const QString &f) { keeper->LoadFromFile(f); });
    for (int k = 1; k <= 4; ++k)
        RestoreFile(listFile(k), [this, k](const QString &f) { ListNumber(k)->SetItems(TextFile::LoadLines(f)); });
    const QString memoFile = existingMemoFile();
    RestoreFile(memoFile, [this](const QString &f) { memopad->LoadFromFile(f); });
    if (m_unreadableFiles.contains(memoFile))
        m_unreadableFiles.insert(kMemoFile);
    RestoreFile(kHistoryFile, [this](const QString &f) { combo->SetHistory(TextFile::LoadLines(f)); });
    RestoreFile(kVoiceFile, [this](const QString &f) {
        configer->setPlainText(withLfLineEnds(TextFile::DecodeText(FileSys::ReadAll(f))));
    });
    RestoreVoiceSettings();
    m_voiceAtStart = {vol->value(), rater->value()};
    // From here on a change to the memo or its backup is the user's, which matters when its file
    // could not be read.
    memopad->document()->setModified(false);
    keeper->document()->setModified(false);
}

int TForm1::VoiceSetting(int line, int minimum, int maximum)
{
    const QString text = configer->toPlainText().split(QLatin1Char('\n')).value(line);
    try {
        return qBound(minimum, StrToInt(text), maximum);
    } catch (const EConvertError &error) {
        Application::ShowError(QStringLiteral("%1. Line %2 of \"%3\" is read as 0")
                                   .arg(error.Message())
                                   .arg(line + 1)
                                   .arg(FullPath(kVoiceFile)));
        return 0;
    }
}

void TForm1::RestoreVoiceSettings()
{
    // A first run has no settings to read: the track bars keep their start positions.
    if (!FileSys::Exists(kVoiceFile) || m_unreadableFiles.contains(kVoiceFile))
        return;
    vol->setValue(VoiceSetting(0, vol->minimum(), vol->maximum()));
    rater->setValue(VoiceSetting(1, rater->minimum(), rater->maximum()));
}

void TForm1::SaveFile(const QString &fileName, bool changed, const std::function<void(const QString &)> &save)
{
    Application::Guard([&] {
        if (!m_unreadableFiles.contains(fileName)) {
            save(fileName);
        } else if (changed) {
            throw EWriteError(QStringLiteral("\"%1\" could not be read when Pellowin started, so it was left as it "
                                             "was and this session's changes to it were not saved")
                                  .arg(FullPath(fileName)));
        }
    });
}

QString TForm1::VoiceSettingsText() const
{
    // The volume and rate go into the first two lines; the file is always written whole, which
    // mends a settings file that lost a line.
    QStringList lines = configer->toPlainText().split(QLatin1Char('\n'));
    while (lines.size() < 2)
        lines.append(QString());
    lines[0] = QString::number(vol->value());
    lines[1] = QString::number(rater->value());
    return lines.join(QLatin1Char('\n'));
}

void TForm1::SaveState()
{
    for (int k = 1; k <= 4; ++k) {
        TListBox *list = ListNumber(k);
        SaveFile(listFile(k), list->Count() > 0, [list](const QString &f) { TextFile::SaveLines(f, list->Items()); });
    }
    configer->setPlainText(VoiceSettingsText());
    SaveFile(kHistoryFile, combo->count() > 0, [this](const QString &f) { TextFile::SaveLines(f, combo->History()); });
    SaveFile(kMemoFile, memopad->document()->isModified(), [this](const QString &f) { memopad->SaveToFile(f); });
    SaveFile(kBackupFile, keeper->document()->isModified(), [this](const QString &f) { keeper->SaveToFile(f); });
    const bool voiceChanged = std::pair(vol->value(), rater->value()) != m_voiceAtStart;
    SaveFile(kVoiceFile, voiceChanged, [this](const QString &f) { FileSys::WriteAll(f, withCrLfLineEnds(configer->toPlainText())); });
}

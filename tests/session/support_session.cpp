/*
 * Drives the main window with a random but repeatable sequence of user actions and checks it
 * against a simple model, the expected entries of the four lists. Step draws a weighted action and
 * runs it; an action that should change a list makes the same change in m_model, and the two are
 * compared after each step. Dialogs are answered by scripts and files stay in the session's own
 * directory. The restart action also checks what survives on disk. FixClockAndLocale must have run
 * before a stamped entry is added, since the expected stamps are constants.
 */
#include "support_session.h"

#include "controls/colorbutton.h"
#include "platform/datetime.h"
#include "platform/listbox.h"
#include "platform/textfile.h"

#include "platform/colordialog.h"
#include "platform/combobox.h"
#include "platform/fontdialog.h"
#include "platform/opendialog.h"
#include "platform/richedit.h"
#include "platform/shell.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

namespace {

// Besides plain words the pool holds outer blanks, a tab, ampersands, text that begins like RTF
// and characters outside the BMP, which a trip through a file, a caption or the memo could alter.
const QStringList kTextPool = {
    QStringLiteral("milk"), QStringLiteral("  spaced  "), QStringLiteral("tab\there"),
    QString::fromUtf8("K\xC3\xA4se \xE2\x82\xAC 5"), QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"),
    QStringLiteral("&Amp &&"), QStringLiteral("{\\rtf1 not really}"), QStringLiteral("x"),
};

// Types text as key presses carrying it, the way a keyboard with any layout delivers characters.
void typeText(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the BMP comes as one key press carrying both its halves.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString c = text.mid(i, length);
        // Together with the loop's own step this passes over both halves of a pair.
        i += length - 1;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, c);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, c);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Where two lists of entries part, for a failure report.
QString difference(const QStringList &actual, const QStringList &expected)
{
    // Stops at the first unequal entry or at the end of the shorter list: a, b against a gives
    // position 1, with "b" against (end).
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    // Entries can be thousands of characters long, so the report shows the first 60.
    auto at = [i](const QStringList &l) { return i < l.size() ? QStringLiteral("\"%1\"").arg(l[i].left(60)) : QStringLiteral("(end)"); };
    // The two entries are filled in by a single arg call, so a percent sign and digit inside the
    // first is not taken for a placeholder.
    return QStringLiteral("%1 entries against %2 expected; first difference at %3: %4 against %5")
        .arg(actual.size()).arg(expected.size()).arg(i).arg(at(actual), at(expected));
}

// The stamps the fixed clock gives, in the order of the stamp radio buttons.
const QString kDate = QStringLiteral(" Dec/30/2026");
const QString kTime = QStringLiteral(" 3:04:05 PM");

} // namespace

// The same seed repeats the same session only while the actions keep their order and weights,
// because each draw is mapped to an action by its place in the list.
Session::Session(quint32 seed) : m_seed(seed), m_random(seed)
{
    // The session starts as a first run in an empty directory: no file yet, and no error box.
    m_filesDir = m_window.path(QStringLiteral("files"));
    QDir().mkpath(m_filesDir);
    ScriptDialogs();
    DefineListActions();
    DefineSelectionActions();
    DefineMemoActions();
    DefineMenuActions();
    DefineLoadFileActions();
    DefinePageActions();
    // Summed after every Define call, as Step draws below this total; an action added later could
    // not be reached correctly.
    for (const Action &action : m_actions)
        m_totalWeight += action.weight;
}

// These values produce kDate and kTime: 15:04:05 in the American locale reads 3:04:05 PM. Changing
// either side means changing the other.
void Session::FixClockAndLocale()
{
    DateTime::SetSettings(FormatSettings::FromLocale(QLocale(QStringLiteral("en_US"))));
    DateTime::SetClock([] { return QDateTime(QDate(2026, 12, 30), QTime(15, 4, 5)); });
}

quint32 Session::SeedFromEnvironment()
{
    bool given = false;
    // The flag, not the value, decides, so a seed of 0 can be asked for. A missing or unreadable
    // variable gives a random seed, which Trail reports so that the run can be repeated.
    const quint32 seed = qEnvironmentVariable("PELLOWIN_SESSION_SEED").toUInt(&given);
    return given ? seed : QRandomGenerator::global()->generate();
}

// As with the seed, a value that is absent or not a number gives way to the fallback, while 0 is
// taken as given.
int Session::ActionsFromEnvironment(int fallback)
{
    bool given = false;
    const int actions = qEnvironmentVariableIntValue("PELLOWIN_SESSION_ACTIONS", &given);
    return given ? actions : fallback;
}

QString Session::RandomText()
{
    // One draw in six gives an empty text and one a run of up to 3000 equal letters; the other
    // four take a pool entry with a number behind it, which keeps most entries distinct.
    switch (Pick(6)) {
    case 0:
        return QString();
    case 1:
        return QString(1 + Pick(3000), QChar(u'a' + Pick(26)));
    default:
        return kTextPool[Pick(kTextPool.size())] + QString::number(Pick(1000));
    }
}

void Session::DefineListActions()
{
    // This only fills the edit field; the lists change when a later add action uses the text.
    m_actions.push_back({"type", 10, [this] {
        const QString text = RandomText();
        Note(QStringLiteral("type %1 chars").arg(text.size()));
        m_window->editor->setText(text);
    }});
    m_actions.push_back({"choose list", 4, [this] { QRadioButton *const b[] = {m_window->Rlist1, m_window->Rlist2, m_window->Rlist3, m_window->Rlist4}; b[Pick(4)]->click(); }});
    m_actions.push_back({"choose stamp", 4, [this] { QRadioButton *const b[] = {m_window->Dateandtime, m_window->Adddate, m_window->Addtime, m_window->Neither}; b[Pick(4)]->click(); }});
    // Predicts the new entry independently of the window: with both stamps chosen, milk7 becomes
    // "milk7 Dec/30/2026 3:04:05 PM".
    m_actions.push_back({"add", 14, [this] {
        // Read before the click, so the prediction does not depend on what the click does to the
        // field.
        const QString text = m_window->editor->text();
        m_window->Inserter->Click();
        // The model stays as it is, so the comparison after the step checks that an empty field
        // adds nothing.
        if (text.isEmpty())
            return;
        QString entry = text;
        if (m_window->Dateandtime->isChecked())
            entry += kDate + kTime;
        else if (m_window->Adddate->isChecked())
            entry += kDate;
        else if (m_window->Addtime->isChecked())
            entry += kTime;
        QRadioButton *const targets[] = {m_window->Rlist1, m_window->Rlist2, m_window->Rlist3, m_window->Rlist4};
        // If no target list is checked the model gets no entry, and the window must not add one
        // either.
        for (int k = 0; k < 4; ++k)
            if (targets[k]->isChecked())
                m_model[k] << entry;
    }});
    // Deletes through the keyboard, so the list needs the focus and a selected entry first. The
    // index drawn from the window's list also fits the model, because the two were compared after
    // the previous step.
    m_actions.push_back({"delete", 6, [this] {
        const int k = Pick(4);
        TListBox *list = m_window->ListNumber(k + 1);
        if (list->Count() == 0)
            return;
        const int index = Pick(list->Count());
        list->setFocus();
        list->SetItemIndex(index);
        QTest::keyClick(list, Qt::Key_Delete);
        m_model[k].removeAt(index);
    }});
    // Clicking one of these four buttons must empty the list of the same position, even if it is
    // empty already.
    m_actions.push_back({"clear", 1, [this] {
        QRadioButton *const b[] = {m_window->RadioButton1, m_window->RadioButton2, m_window->RadioButton3, m_window->RadioButton4};
        const int k = Pick(4);
        b[k]->click();
        m_model[k].clear();
    }});
}

// Gives the position from 1 to 4, or 0 when none is checked, so callers subtract 1 before indexing
// the model.
int Session::Checked(QRadioButton *const (&buttons)[4])
{
    for (int k = 0; k < 4; ++k)
        if (buttons[k]->isChecked())
            return k + 1;
    return 0;
}

// Every dialog answers at once, at random: a choice or Cancel. Print opens nothing.
void Session::ScriptDialogs()
{
    TOpenDialog::SetChooser([this](const TOpenDialog &) -> std::optional<QString> {
        const QStringList files = QDir(m_filesDir).entryList(QDir::Files);
        // Cleared before the choice, so that after a Cancel the load action finds no name and
        // leaves the model alone.
        m_chosenFile.clear();
        if (files.isEmpty() || Pick(5) == 0)
            return std::nullopt;
        m_chosenFile = QDir(m_filesDir).filePath(files[Pick(files.size())]);
        return m_chosenFile;
    });
    // Apply and the final answer are drawn separately, so a font can be applied and the dialog
    // then cancelled.
    TFontDialog::SetRunner([this](const TDialogFont &initial, const TFontDialog::Apply &apply) -> std::optional<TDialogFont> {
        TDialogFont font = initial;
        font.size = 6 + Pick(30);
        // The mask keeps the 24 bits of a colour.
        font.color = TColor(m_random.generate() & 0xFFFFFF);
        if (Pick(2))
            apply(font);
        return Pick(3) ? std::optional<TDialogFont>(font) : std::nullopt;
    });
    TColorDialog::SetRunner([this](TColor) -> std::optional<TColor> {
        return Pick(3) ? std::optional<TColor>(TColor(m_random.generate() & 0xFFFFFF)) : std::nullopt;
    });
    // Reports success without opening anything, so no outside program starts during a run.
    Shell::SetOpener([](const QUrl &) { return true; });
}

// Moving through a list with the keyboard: the entry goes to the caption, the clipboard and,
// with sound on, the scripted voice.
void Session::DefineSelectionActions()
{
    m_actions.push_back({"select with arrow keys", 5, [this] {
        TListBox *list = m_window->ListNumber(1 + Pick(4));
        if (list->Count() == 0)
            return;
        list->setFocus();
        const int before = list->ItemIndex();
        QTest::keyClick(list, Pick(2) ? Qt::Key_Down : Qt::Key_Up);
        // At either end of the list the key may move nothing; the caption is then left unchecked,
        // since it can still show something else.
        if (list->ItemIndex() != before && m_window->Caption() != list->Item(list->ItemIndex()))
            QTest::qFail(qPrintable(QStringLiteral("the caption \"%1\" is not the selected entry \"%2\"")
                                        .arg(m_window->Caption(), list->Item(list->ItemIndex()))), __FILE__, __LINE__);
    }});
    m_actions.push_back({"sound on or off", 2, [this] { (Pick(2) ? m_window->sounder : m_window->RadioButton10)->click(); }});
}

// A random place in the memo at or after from where a caret can stand: never between the two
// halves of a character outside the BMP, as no key or click can put it there.
int Session::CaretPosition(const TRichEdit *memo, int from)
{
    const QString text = memo->toPlainText();
    // The added 1 lets the caret stand after the last character. The start must not lie beyond the
    // end of the text.
    int position = from + Pick(int(text.size()) - from + 1);
    // In a text of a followed by one emoji, position 2 is the second half of the pair and is moved
    // back to 1.
    if (position > 0 && position < text.size() && text[position].isLowSurrogate())
        --position;
    return std::max(position, from);
}

void Session::DefineMemoActions()
{
    // The memo actions from here on leave the model alone unless they should write to a list, so
    // the comparison also catches a list changed by accident.
    m_actions.push_back({"show list in memo", 4, [this] {
        QRadioButton *const b[] = {m_window->memList1, m_window->memList2, m_window->memList3, m_window->memList4};
        b[Pick(4)]->click();
    }});
    m_actions.push_back({"type in memo", 6, [this] {
        TRichEdit *memo = m_window->memopad;
        memo->setFocus();
        memo->SetSelStart(CaretPosition(memo));
        typeText(memo, kTextPool[Pick(kTextPool.size())].left(12));
        if (Pick(3) == 0)
            QTest::keyClick(memo, Qt::Key_Return);
    }});
    m_actions.push_back({"select in memo", 3, [this] {
        TRichEdit *memo = m_window->memopad;
        const int start = CaretPosition(memo);
        memo->SetSelStart(start);
        // The end is drawn from the start onwards, so the length cannot be negative.
        memo->SetSelLength(CaretPosition(memo, start) - start);
    }});
    m_actions.push_back({"sort", 2, [this] {
        QRadioButton *const b[] = {m_window->memList1, m_window->memList2, m_window->memList3, m_window->memList4};
        m_window->Sorter->Click();
        // The model takes over the sorted memo, so what is checked is that the list on show
        // follows it. With no list on show the four lists must stay as they were.
        if (const int k = Checked(b))
            m_model[k - 1] = m_window->memopad->Lines();
    }});
    m_actions.push_back({"save memo to list", 2, [this] {
        QRadioButton *const b[] = {m_window->memList1, m_window->memList2, m_window->memList3, m_window->memList4};
        // Read before the click: the list must receive the lines the memo held at that moment.
        const QStringList lines = m_window->memopad->Lines();
        m_window->saveme->Click();
        if (const int k = Checked(b))
            m_model[k - 1] = lines;
    }});
    m_actions.push_back({"print", 1, [this] { m_window->Printme->Click(); }});
    // The field and buttons of the search are used only after Finder has been clicked. Half of the
    // searches look for a single letter, the others for the start of a pool entry.
    m_actions.push_back({"find", 3, [this] {
        m_window->Finder->Click();
        m_window->ed->setText(Pick(2) ? kTextPool[Pick(kTextPool.size())].left(3) : QStringLiteral("a"));
        m_window->findme->click();
        if (Pick(4) == 0)
            m_window->cancel->click();
    }});
}

void Session::DefineMenuActions()
{
    m_actions.push_back({"memo menu command", 6, [this] {
        QAction *const commands[] = {m_window->Cut1, m_window->Copy1, m_window->Paste1, m_window->Erase1, m_window->Editor1,
                                     m_window->Speak1, m_window->Font1, m_window->SaveMemo1, m_window->RestoreMemo1};
        // The bound must equal the number of commands in the array above.
        QAction *command = commands[Pick(9)];
        // All nine commands run under one action name, so the label is noted too; otherwise the
        // trail would not tell which one ran.
        Note(command->text());
        command->trigger();
    }});
}

void Session::DefineLoadFileActions()
{
    // Draws from four names, so files get overwritten and the open dialog has at most four to
    // choose from. The loop may run zero times, which writes an empty file.
    m_actions.push_back({"write a text file", 1, [this] {
        QStringList lines;
        for (int i = Pick(40); i > 0; --i)
            lines << RandomText();
        TextFile::SaveLines(QDir(m_filesDir).filePath(QStringLiteral("file%1.txt").arg(Pick(4))), lines);
    }});
    m_actions.push_back({"load file", 2, [this] {
        QRadioButton *const b[] = {m_window->op1, m_window->op2, m_window->op3, m_window->op4};
        // One target is chosen before each load, so Checked cannot return 0 when the model is
        // indexed below.
        b[Pick(4)]->click();
        // A name left from an earlier load would otherwise be taken for this one if the dialog is
        // not asked.
        m_chosenFile.clear();
        m_window->openfile->Click();
        if (!m_chosenFile.isEmpty())
            m_model[Checked(b) - 1] = TextFile::LoadLines(m_chosenFile);
    }});
    // Covers 0 to 100 for the first slider and -10 to 10 for the second; a restart has to bring
    // both values back.
    m_actions.push_back({"move a slider", 2, [this] {
        m_window->vol->setValue(Pick(101));
        m_window->rater->setValue(Pick(21) - 10);
    }});
}

void Session::DefinePageActions()
{
    m_actions.push_back({"change page", 3, [this] { m_window->PageControl1->setCurrentIndex(Pick(4)); }});
    m_actions.push_back({"restart", 1, [this] { RestartAndCompare(); }});
}

// Keeps the last 30 notes, so a long run does not grow the failure report.
void Session::Note(const QString &what)
{
    m_trail << what;
    if (m_trail.size() > 30)
        m_trail.removeFirst();
}

QString Session::Trail() const
{
    // The trail goes in last, so a percent sign in a noted text cannot be taken for a placeholder.
    return QStringLiteral("seed %1; last actions: %2").arg(m_seed).arg(m_trail.join(QStringLiteral(", ")));
}

QString Session::Summary() const
{
    QStringList parts;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return QStringLiteral("%1; spoken %2; list sizes %3 %4 %5 %6")
        .arg(parts.join(QStringLiteral(", ")))
        .arg(m_voices.spoken().size())
        .arg(m_model[0].size()).arg(m_model[1].size()).arg(m_model[2].size()).arg(m_model[3].size());
}

// Each action owns as many tickets as its weight. With type at 10 and choose list at 4, ticket 12
// becomes 2 after the first and -2 after the second, so choose list runs.
void Session::Step()
{
    int ticket = Pick(m_totalWeight);
    for (const Action &action : m_actions) {
        ticket -= action.weight;
        if (ticket >= 0)
            continue;
        // Noted before the action runs, so the trail already names it if the action itself fails
        // or crashes.
        Note(QString::fromLatin1(action.name));
        ++m_counts[QString::fromLatin1(action.name)];
        action.run();
        break;
    }
    CompareListsWithModel();
}

void Session::CompareListsWithModel()
{
    // qFail records the failure but does not leave the function, so the lists after a differing
    // one are compared as well.
    for (int k = 0; k < 4; ++k)
        if (m_window->ListNumber(k + 1)->Items() != m_model[k])
            QTest::qFail(qPrintable(QStringLiteral("list %1 differs from the model: %2")
                                        .arg(k + 1).arg(difference(m_window->ListNumber(k + 1)->Items(), m_model[k]))),
                         __FILE__, __LINE__);
    // No action is expected to raise an error box, so a single one fails the session.
    if (!m_window.errors.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("error box: ") + m_window.errors.join(QStringLiteral(" | "))), __FILE__, __LINE__);
}

// Checks persistence in two parts: what the reopened window shows, and what the list files hold.
void Session::RestartAndCompare()
{
    // These values are taken from the window before the restart, because the model covers only the
    // four lists.
    const QStringList memo = m_window->memopad->Lines();
    const QStringList backup = m_window->keeper->Lines();
    const QStringList history = m_window->combo->History();
    const int volume = m_window->vol->value();
    const int rate = m_window->rater->value();
    m_window.restart();
    if (m_window->memopad->Lines() != memo || m_window->keeper->Lines() != backup)
        QTest::qFail("the memo or its backup changed across a restart", __FILE__, __LINE__);
    if (m_window->combo->History() != history)
        QTest::qFail("the search history changed across a restart", __FILE__, __LINE__);
    if (m_window->vol->value() != volume || m_window->rater->value() != rate)
        QTest::qFail("the voice settings changed across a restart", __FILE__, __LINE__);
    for (int k = 0; k < 4; ++k) {
        const QString file = m_window.path(QStringLiteral("list%1.vak").arg(k + 1));
        // Reads the file directly, so a list that was saved wrongly can be told from one that was
        // loaded wrongly; the latter shows in the comparison at the end.
        if (const QStringList saved = TextFile::LoadLines(file); saved != m_model[k])
            QTest::qFail(qPrintable(file + QStringLiteral(" differs from the model: ") + difference(saved, m_model[k])), __FILE__, __LINE__);
    }
    CompareListsWithModel();
}

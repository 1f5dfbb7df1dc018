// The Load File page: when "Load File" becomes usable, loading a file into the checked list, the
// files that cannot be loaded, and the volume and rate numbers.
#include "support_window.h"

#include "controls/colorbutton.h"
#include "platform/listbox.h"
#include "platform/opendialog.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

namespace {

// Answers every shown dialog with the given file, or cancels when there is none; remembers how
// the dialog was set up.
class ScriptedDialog {
public:
    // The chooser is shared by all dialogs and holds a pointer to this object, which therefore
    // clears it again in the destructor. The answer is worked out only when a dialog is shown, so
    // a test can change the file system at that very moment.
    explicit ScriptedDialog(std::function<std::optional<QString>()> answer)
    {
        TOpenDialog::SetChooser([this, answer](const TOpenDialog &dialog) {
            ++shown;
            title = dialog.Title();
            initialDir = dialog.InitialDir();
            return answer();
        });
    }
    ~ScriptedDialog() { TOpenDialog::SetChooser({}); }
    int shown = 0;
    QString title;
    QString initialDir;
};

// The file is closed when the function returns, so the bytes are on hand for the code under test.
// A failed QVERIFY marks the test as failed but leaves only this helper, not the test that called
// it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Finds a button by its visible text so that data rows can name it as the user sees it. The
// callers use the result unchecked, so the names in those rows must match the captions exactly.
QRadioButton *pageButton(const WindowFixture &w, const QString &name)
{
    for (QRadioButton *b : {w->op1, w->op2, w->op3, w->op4, w->sounder, w->RadioButton10})
        if (b->text() == name)
            return b;
    return nullptr;
}

// Every list gets entries of its own, for example "old 3a" and "old 3b" in list 3, so
// expectUnchanged also notices entries that end up in the wrong list.
void fillAll(const WindowFixture &w)
{
    for (int k = 1; k <= 4; ++k)
        w->ListNumber(k)->SetItems({QStringLiteral("old %1a").arg(k), QStringLiteral("old %1b").arg(k)});
}

// The default 0 matches no list number, so all four lists are compared.
void expectUnchanged(const WindowFixture &w, int except = 0)
{
    for (int k = 1; k <= 4; ++k)
        if (k != except)
            QCOMPARE(w->ListNumber(k)->Items(), (QStringList{QStringLiteral("old %1a").arg(k), QStringLiteral("old %1b").arg(k)}));
}

} // namespace

class TestLoadFile : public QObject {
    Q_OBJECT
private slots:
    void thePageWearsTheThemeColour()
    {
        WindowFixture w;
        w->show();
        w->PageControl1->setCurrentWidget(w->TabSheet4);
        // Grabbing renders the page into an image, so the points below test what is really painted
        // and not just a colour property.
        const QImage page = w->TabSheet4->grab().toImage();
        const QColor theme(219, 226, 166);
        // The style shades a group box's inside a little, so those two are asked for their colour.
        QCOMPARE(ControlColor(w->openbox), ThemeColor);
        QCOMPARE(ControlColor(w->speakbox), ThemeColor);
        // Points in the open parts of: the page's shape, the voice panel, the Load File button and
        // inside the frame.
        for (const QPoint &p : {QPoint(600, 638), QPoint(200, 602), QPoint(30, 240), QPoint(600, 300)})
            QVERIFY2(page.pixelColor(p) == theme, qPrintable(QStringLiteral("%1,%2: %3").arg(p.x()).arg(p.y()).arg(page.pixelColor(p).name())));
    }

    void loadFileIsEnabledByTheFirstButtonCheckedByAClick_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("at start") << QStringList{} << false;
        QTest::newRow("the already checked Sound Off") << QStringList{"Sound Off", "Sound Off"} << false;
        QTest::newRow("Sound On") << QStringList{"Sound On"} << true;
        QTest::newRow("a list") << QStringList{"List 3"} << true;
        // Once the button is enabled, neither going back to "Sound Off" nor clicking a checked
        // list again may disable it.
        QTest::newRow("nothing disables it again") << QStringList{"Sound On", "Sound Off", "List 1", "List 1"} << true;
    }
    void loadFileIsEnabledByTheFirstButtonCheckedByAClick()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, enabled);
        WindowFixture w;
        for (const QString &name : clicks)
            pageButton(w, name)->click();
        QCOMPARE(w->openfile->isEnabled(), enabled);
    }

    void aFileReplacesTheCheckedListOnly()
    {
        WindowFixture w;
        const QString file = w.path(QStringLiteral("ten.txt"));
        // Mixes the three line ends, CR LF, LF and CR, and each must end an entry. The blank line
        // becomes an empty entry, blanks and the tab are kept, and the final line end adds no
        // eleventh entry.
        writeFile(file, "one\r\ntwo\r\nthree\nfour\rfive\r\n\r\nseven\r\n  eight  \r\nnine\tnine\r\nten\r\n");
        ScriptedDialog dialog([&] { return file; });
        fillAll(w);
        // This click both picks the target list and enables the Load File button.
        w->op3->click();
        w->openfile->Click();
        QCOMPARE(dialog.shown, 1);
        QCOMPARE(dialog.title, QStringLiteral("Load File"));
        QCOMPARE(dialog.initialDir, QCoreApplication::applicationDirPath());
        QCOMPARE(w->list3->Items(), (QStringList{"one", "two", "three", "four", "five", "", "seven", "  eight  ", "nine\tnine", "ten"}));
        expectUnchanged(w, 3);
        QVERIFY(w.errors.isEmpty());
    }

    void nothingIsLoadedWithoutAFileOrAList_data()
    {
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << "List 2" << true;
        // "Sound On" enables the button without choosing a list, so the dialog does open but its
        // file has nowhere to go.
        QTest::newRow("no list checked") << "Sound On" << false;
    }
    void nothingIsLoadedWithoutAFileOrAList()
    {
        QFETCH(QString, checked);
        QFETCH(bool, cancel);
        WindowFixture w;
        const QString file = w.path(QStringLiteral("some.txt"));
        writeFile(file, "new\r\n");
        // The return type is spelled out because the two returns have different types, from which
        // a lambda cannot deduce one.
        ScriptedDialog dialog([&]() -> std::optional<QString> {
            if (cancel)
                return std::nullopt;
            return file;
        });
        fillAll(w);
        pageButton(w, checked)->click();
        w->openfile->Click();
        QCOMPARE(dialog.shown, 1);
        expectUnchanged(w);
        QVERIFY(w.errors.isEmpty());
    }

    void aFileThatCannotBeOpenedIsReportedAndTheListKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("vanished after choosing") << "gone.txt" << "No such file or directory";
        QTest::newRow("became a folder") << "folder" << "Is a directory";
    }
    void aFileThatCannotBeOpenedIsReportedAndTheListKept()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        WindowFixture w;
        const QString path = w.path(name);
        writeFile(path, "chosen\r\n");
        ScriptedDialog dialog([&] {
            // Between the user's choice and the reading the file goes away, or is replaced.
            QFile::remove(path);
            // The folder takes the very name of the file, which is why the file has to be removed
            // first.
            if (name == QLatin1String("folder"))
                QDir().mkpath(path);
            return path;
        });
        fillAll(w);
        w->op4->click();
        w->openfile->Click();
        // Comparing the whole list also proves that the error is reported exactly once.
        QCOMPARE(w.errors, QStringList{QStringLiteral("Cannot open file \"%1\". %2.").arg(path, reason)});
        expectUnchanged(w);
    }

    void oddFilesLoadWhatTheyHold_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("empty") << QByteArray() << QStringList{};
        // The length is given because a plain literal would end at the NUL. The 23 bytes are 7 for
        // the first line, 9 for the second and 7 for the third; reading stops inside the second,
        // so the third is lost too.
        QTest::newRow("text ends at a NUL") << QByteArray("first\r\nsec\0ond\r\nthird\r\n", 23) << QStringList{"first", "sec"};
        // Bytes that are not valid UTF-8 are expected as Windows-1252 characters: 0x89 becomes
        // U+2030 and 0x80 the euro sign. The lone LF after 0x1a ends an entry of its own.
        QTest::newRow("binary, not UTF-8") << QByteArray("\x89PNG\r\n\x1a\n\x80\xff", 10)
                                           << QStringList{QString::fromUtf8("\u2030PNG"), QString::fromUtf8("\x1a"), QString::fromUtf8("\u20ac\u00ff")};
        // The literal is split after the mark because "a" is a hex digit and would otherwise be
        // read as part of the \xfe escape.
        QTest::newRow("UTF-16 with its mark") << QByteArray("\xff\xfe" "a\0\xe9\0\n\0", 8) << QStringList{QString::fromUtf8("a\u00e9")};
    }
    void oddFilesLoadWhatTheyHold()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entries);
        WindowFixture w;
        const QString file = w.path(QStringLiteral("odd.bin"));
        writeFile(file, bytes);
        ScriptedDialog dialog([&] { return file; });
        w->List1->SetItems({"old"});
        w->op1->click();
        w->openfile->Click();
        // For the empty file this means the list ends up empty: "old" is replaced even when there
        // is nothing to put in its place.
        QCOMPARE(w->List1->Items(), entries);
        QVERIFY(w.errors.isEmpty());
    }

    void aMillionLinesLoadQuicklyIntoAShownList()
    {
        WindowFixture w;
        w->show();
        QByteArray bytes;
        for (int i = 0; i < 1000000; ++i)
            bytes += "entry number " + QByteArray::number(i) + "\r\n";
        const QString file = w.path(QStringLiteral("million.txt"));
        writeFile(file, bytes);
        ScriptedDialog dialog([&] { return file; });
        w->op2->click();
        QElapsedTimer timer;
        // The clock starts after the file is written, so it covers only the loading and the
        // painting that grab forces.
        timer.start();
        w->openfile->Click();
        w->list2->grab();
        QCOMPARE(w->list2->Count(), 1000000);
        QCOMPARE(w->list2->Item(999999), QStringLiteral("entry number 999999"));
        // Generous, so that only a slow path (per-entry work in the view) fails it.
        QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    }

    void theRealDialogOpensInTheProgramsFolderForAnyFile_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void theRealDialogOpensInTheProgramsFolderForAnyFile()
    {
        QFETCH(bool, confirm);
        WindowFixture w;
        const QString file = w.path(QStringLiteral("notes.odd"));
        writeFile(file, "x\r\n");
        const QString workingDir = QDir::currentPath();
        QString title, directory;
        QStringList filters;
        // Queued before Execute, which blocks while the dialog is open; the timer then fires
        // inside the dialog's own event loop. The values are copied out here because they are
        // compared only after the dialog has closed.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->windowTitle();
            directory = dialog->directory().absolutePath();
            filters = dialog->nameFilters();
            if (!confirm)
                return dialog->reject();
            dialog->selectFile(file);
            // The accept slot of QFileDialog is protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QCOMPARE(w->openme->Execute(), confirm);
        QCOMPARE(title, QStringLiteral("Load File"));
        QCOMPARE(directory, QDir(QCoreApplication::applicationDirPath()).absolutePath());
        QVERIFY2(filters.isEmpty() || filters == QStringList{"All Files (*)"}, qPrintable(filters.join(';')));
        // Browsing to a file must not move the working directory, against which relative paths are
        // resolved.
        QCOMPARE(QDir::currentPath(), workingDir);
        if (confirm)
            QCOMPARE(w->openme->FileName(), file);
    }

    void theNumbersFollowTheSliders_data()
    {
        QTest::addColumn<bool>("rate");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("shown");
        QTest::newRow("rate at its left end") << true << -10 << "-10";
        QTest::newRow("rate at its right end") << true << 10 << "10";
        QTest::newRow("volume at its top") << false << 100 << "100";
        QTest::newRow("volume back to nothing") << false << 0 << "0";
    }
    void theNumbersFollowTheSliders()
    {
        QFETCH(bool, rate);
        QFETCH(int, position);
        QFETCH(QString, shown);
        WindowFixture w;
        QSlider *slider = rate ? w->rater : w->vol;
        QLabel *number = rate ? w->Label6 : w->Label5;
        QCOMPARE(number->text(), QStringLiteral("0"));
        // Dragging moves the thumb through the positions on the way.
        slider->setValue(position == 0 ? 5 : position / 2);
        slider->setValue(position);
        QCOMPARE(number->text(), shown);
        // The label must be wide enough for its text, or "-10" and "100" would be cut off.
        QVERIFY(number->width() >= number->sizeHint().width());
    }
};

QTEST_MAIN(TestLoadFile)
#include "tst_loadfile.moc"

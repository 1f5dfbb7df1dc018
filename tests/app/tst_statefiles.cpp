// The state files across restarts of the real window, in a temporary working directory.
#include "support_window.h"

#include "platform/combobox.h"
#include "platform/listbox.h"
#include "platform/richedit.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The full set of files a closing window writes. Two tests also use its size as an expected count,
// of files on the disk and of errors, so a file added to the program must be added here too.
const QStringList kAllFiles{"list1.vak", "list2.vak", "list3.vak", "list4.vak",
                            "conf.vak",  "memopad.rtf", "keep.vak", "cfig.vak"};

// The marker keeps a missing file apart from an empty one, which matters where a test expects a
// file of zero bytes.
QByteArray bytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A failing QVERIFY leaves only this helper: the failure is recorded, but the calling test runs
// on. The file is flushed and closed when f goes out of scope.
void put(const QString &file, const QByteArray &data)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// A working directory with the files an earlier run, or another program, left in it; the
// window opens on it only when the test creates its WindowFixture.
struct Directory {
    // Deleted with its contents when the test ends, so a Directory must be declared before the
    // window that works in it.
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    // The leading :: picks the free function; without it the name would find this member instead.
    void put(const QString &name, const QByteArray &data) const { ::put(path(name), data); }
};

// A small tmpfs of its own, so that a test can fill it or make it read-only.
class Tmpfs {
public:
    // Mounting needs root. For other users, or when the mount fails, mounted stays false and dir
    // is an ordinary temporary directory, so a test must check mounted before it relies on the
    // size limit or on remounting.
    explicit Tmpfs(const char *options)
    {
        mounted = geteuid() == 0 && ::mount("tmpfs", where().constData(), "tmpfs", 0, options) == 0;
    }
    // This body runs before the member dir is destroyed, so the file system is gone from the
    // directory by the time QTemporaryDir removes it. MNT_DETACH lets the unmount succeed even if
    // something in it is still in use.
    ~Tmpfs()
    {
        if (mounted)
            ::umount2(where().constData(), MNT_DETACH);
    }
    // Changes the existing mount in place, so the files already written stay readable. False means
    // the kernel refused.
    bool remountReadOnly()
    {
        return ::mount("tmpfs", where().constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    QString path() const { return dir.path(); }
    QString filePath(const QString &name) const { return dir.filePath(name); }
    bool mounted = false;

private:
    QByteArray where() const { return QFile::encodeName(dir.path()); }
    QTemporaryDir dir;
};

// A list file whose every read fails: mode 000 stops anyone but root, and for root the file is a
// link to this process's memory, which fails to read at offset 0 with an I/O error.
void makeUnreadable(const QString &file)
{
    // QFile::link() does not replace an existing name, so the place is cleared first. It is no
    // error if nothing was there.
    QFile::remove(file);
    if (geteuid() == 0) {
        QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), file));
    } else {
        put(file, "three\r\n");
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0), 0);
    }
}

// Used to outgrow a small disk. With 20000 entries and a two-byte break after each, the list file
// needs 388,890 bytes.
QStringList manyEntries(int count)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << QStringLiteral("entry number %1").arg(i);
    return entries;
}
} // namespace

// Each test builds its own directory and window, so none depends on files left by another.
// restart() is the central step: closing the window writes the files and the new window reads them
// back, so checks after it cover both directions.
class TestStateFiles : public QObject {
    Q_OBJECT
private slots:
    void firstRunShowsNoErrorAndWritesAllEight()
    {
        WindowFixture w;
        QVERIFY(w.errors.isEmpty());
        QVERIFY(w->Neither->isChecked());
        w.restart();
        for (const QString &name : kAllFiles)
            QVERIFY2(QFileInfo::exists(w.path(name)), qPrintable(name));
        // An empty list is written as a file of zero bytes, not as one blank line.
        QCOMPARE(bytes(w.path("list1.vak")), QByteArray());
        QCOMPARE(bytes(w.path("conf.vak")), QByteArray());
        // Volume first, then rate, with a break between them but none at the end, unlike the list
        // files.
        QCOMPARE(bytes(w.path("cfig.vak")), QByteArray("0\r\n0"));
        QCOMPARE(w->keeper->Lines(), QStringList{"keeper"});
        QVERIFY(w.errors.isEmpty());
    }

    void everythingComesBackExactly()
    {
        WindowFixture w;
        // Blank entries in the middle and at the end are the hard cases. Every entry is followed
        // by a break, so the last blank one shows up in the file as a second "\r\n" after "
        // spaced  "; a reader that dropped trailing blank lines would lose it.
        const QStringList entries{"milk", "", QString::fromUtf8("Käse 日本 😀"), "  spaced  ", ""};
        w->list2->SetItems(entries);
        w->list4->SetItems({"x"});
        w->vol->setValue(50);
        w->rater->setValue(-5);
        w->memopad->SetLines({"first", "", QString::fromUtf8("dritte Zeile ä")});
        w->keeper->SetLines({"backup"});
        // Given out of order on purpose: the history comes back, and is stored, sorted as Apple,
        // mango, zebra.
        w->combo->SetHistory({"zebra", "Apple", "mango"});
        w.restart();
        QCOMPARE(w->list2->Items(), entries);
        QCOMPARE(w->list4->Items(), QStringList{"x"});
        QCOMPARE(w->List1->Count(), 0);
        QCOMPARE(w->vol->value(), 50);
        QCOMPARE(w->rater->value(), -5);
        // The labels must follow the sliders when the values come from the file, not only when a
        // user moves them.
        QCOMPARE(w->Label5->text(), QStringLiteral("50"));
        QCOMPARE(w->Label6->text(), QStringLiteral("-5"));
        QCOMPARE(w->memopad->Lines(), (QStringList{"first", "", QString::fromUtf8("dritte Zeile ä")}));
        QCOMPARE(w->keeper->Lines(), QStringList{"backup"});
        QCOMPARE(w->combo->History(), (QStringList{"Apple", "mango", "zebra"}));
        QCOMPARE(bytes(w.path("list2.vak")), entries.join("\r\n").toUtf8() + "\r\n");
        QCOMPARE(bytes(w.path("conf.vak")), QByteArray("Apple\r\nmango\r\nzebra\r\n"));
        QCOMPARE(bytes(w.path("cfig.vak")), QByteArray("50\r\n-5"));
        QVERIFY(w.errors.isEmpty());
    }

    void memoAndBackupKeepTheirFormats()
    {
        WindowFixture w;
        const auto format = [](TRichEdit *edit, int start, int length, TFontStyles style, TColor color) {
            edit->SetSelStart(start);
            edit->SetSelLength(length);
            edit->SelAttributes().SetStyle(style);
            edit->SelAttributes().SetColor(color);
        };
        w->memopad->SetLines({"plain bold", "underlined"});
        // Offsets count the line break as one character. "plain bold" fills 0 to 9 with "bold" at
        // 6, the break is 10, and "underlined" starts at 11.
        format(w->memopad, 6, 4, TFontStyle::Bold, clMaroon);
        format(w->memopad, 11, 10, TFontStyle::Underline, clNavy);
        w->keeper->SetLines({"italic"});
        format(w->keeper, 0, 6, TFontStyle::Italic, clGreen);
        if (!w->memopad->SaveToStream().contains("\\b"))
            QSKIP("the rich-text writer keeps no formats yet");
        w.restart();
        const auto styleAt = [](TRichEdit *edit, int start) {
            edit->SetSelStart(start);
            edit->SetSelLength(1);
            return std::make_pair(edit->SelAttributes().Style(), edit->SelAttributes().Color());
        };
        // Checked before the formats, because the offsets below mean the same words only if the
        // text is unchanged.
        QCOMPARE(w->memopad->Lines(), (QStringList{"plain bold", "underlined"}));
        // Text in front of the bold word must have stayed plain, so a format spreading over the
        // whole line is caught.
        QCOMPARE(styleAt(w->memopad, 0), std::make_pair(TFontStyles(), clBlack));
        QCOMPARE(styleAt(w->memopad, 6), std::make_pair(TFontStyles(TFontStyle::Bold), clMaroon));
        QCOMPARE(styleAt(w->memopad, 11), std::make_pair(TFontStyles(TFontStyle::Underline), clNavy));
        QCOMPARE(styleAt(w->keeper, 0), std::make_pair(TFontStyles(TFontStyle::Italic), clGreen));
    }

    // Each row holds the bytes found at start, the entries shown, and the bytes written at exit.
    // Whatever came in, the output is UTF-8 without a byte order mark and with "\r\n" after every
    // entry.
    void foreignListFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QByteArray>("written");
        // The literal is split after the mark because c, a and f are hexadecimal digits and would
        // otherwise be taken into the \xBF escape.
        QTest::newRow("UTF-8 with BOM, LF only")
            << QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9\n\nb\n") << QStringList{u8"café", "", "b"}
            << QByteArray("caf\xC3\xA9\r\n\r\nb\r\n");
        // A lone 0xE4 is not valid UTF-8, so the file is read as Windows-1252, where 0x80 is the
        // euro sign. Both characters are written back as UTF-8.
        QTest::newRow("Windows-1252, CR only, no final break")
            << QByteArray("K\xE4se\r\x80") << QStringList{u8"Käse", u8"€"} << QByteArray("K\xC3\xA4se\r\n\xE2\x82\xAC\r\n");
        // The length is passed because a QByteArray built from the bare literal would stop at the
        // NUL. The entry "b" counts although the NUL, not a line break, ends it.
        QTest::newRow("NUL ends the list") << QByteArray("a\r\nb\0junk\r\nc", 13) << QStringList{"a", "b"}
                                            << QByteArray("a\r\nb\r\n");
        // 3 << 20 is 3,145,728 bytes without a break, which must arrive as one entry, neither cut
        // nor split.
        const QByteArray endless(3 << 20, 'x');
        QTest::newRow("one endless line") << endless << QStringList{QString(endless)} << endless + "\r\n";
    }
    void foreignListFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        QFETCH(QByteArray, written);
        Directory d;
        d.put("list3.vak", file);
        // path("") stands for the directory itself, so the window starts on the file put there
        // just before.
        WindowFixture w(d.path(""));
        QCOMPARE(w->list3->Items(), entries);
        w.restart();
        QCOMPARE(bytes(w.path("list3.vak")), written);
        QVERIFY(w.errors.isEmpty());
    }

    void richTextFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("shown");
        // Plain text from any editor is read as lines.
        QTest::newRow("memo not RTF") << "memopad.rtf" << QByteArray("plain\r\nnotes") << "plain\nnotes";
        QTest::newRow("backup not RTF") << "keep.vak" << QByteArray("K\xE4se") << u8"Käse";
        // Broken RTF loads what it can and is no error.
        QTest::newRow("memo RTF cut off") << "memopad.rtf" << QByteArray("{\\rtf1\\ansi cut {\\b off") << "cut";
        // On a file system that tells case apart, this file must still be found; after the restart
        // the test looks for the content under the lower-case name.
        QTest::newRow("memo name in other case") << "Memopad.rtf" << QByteArray("from elsewhere") << "from elsewhere";
    }
    void richTextFiles()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, data);
        QFETCH(QString, shown);
        Directory d;
        d.put(file, data);
        WindowFixture w(d.path(""));
        // Looks the edit up on each call because restart() puts a new window behind w; a pointer
        // kept from before would belong to the old one.
        const auto edit = [&] { return file == "keep.vak" ? w->keeper : w->memopad; };
        // Looks for the text inside the content instead of comparing the whole, since the broken
        // RTF row states only the part that must survive.
        QVERIFY2(edit()->toPlainText().contains(shown), qPrintable(edit()->toPlainText()));
        QVERIFY(w.errors.isEmpty());
        w.restart();
        // Plain text becomes RTF on the first save, so the next start takes the RTF path and must
        // show the same text.
        QVERIFY(bytes(w.path(file.toLower())).startsWith("{\\rtf1"));
        QVERIFY(edit()->toPlainText().contains(shown));
    }

    void voiceSettings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("volume");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("as written") << QByteArray("50\r\n-5") << 50 << -5 << 0 << QByteArray("50\r\n-5");
        // Numbers out of range are brought to the nearest limit without an error: volume runs from
        // 0 to 100, rate from -10 to 10.
        QTest::newRow("clamped high") << QByteArray("500\r\n99") << 100 << 10 << 0 << QByteArray("100\r\n10");
        QTest::newRow("clamped low") << QByteArray("-99\r\n-99") << 0 << -10 << 0 << QByteArray("0\r\n-10");
        // A $ marks hexadecimal, so $1F is 31. A blank before a number is accepted, while the
        // "trailing blank" row shows that one after it is an error.
        QTest::newRow("hexadecimal, leading blank, LF") << QByteArray("$1F\n 7") << 31 << 7 << 0 << QByteArray("31\r\n7");
        QTest::newRow("CR only") << QByteArray("0x10\r-3") << 16 << -3 << 0 << QByteArray("16\r\n-3");
        QTest::newRow("trailing blank") << QByteArray("7 \r\n3") << 0 << 3 << 1 << QByteArray("0\r\n3");
        QTest::newRow("letters") << QByteArray("abc\r\n2") << 0 << 2 << 1 << QByteArray("0\r\n2");
        // 4294967296 is 2 to the power of 32. Keeping just the low 32 bits would also give 0, so
        // it is the expected error that shows the overflow was noticed.
        QTest::newRow("beyond 32 bits") << QByteArray("4294967296\r\n1") << 0 << 1 << 1 << QByteArray("0\r\n1");
        // Both lines are missing, and each missing line is reported on its own and read as 0.
        QTest::newRow("empty file") << QByteArray() << 0 << 0 << 2 << QByteArray("0\r\n0");
        QTest::newRow("one line is mended") << QByteArray("40") << 40 << 0 << 1 << QByteArray("40\r\n0");
        // Only the first two lines are settings; what follows them is carried over to the new
        // file.
        QTest::newRow("third line kept") << QByteArray("1\r\n2\r\nnote") << 1 << 2 << 0 << QByteArray("1\r\n2\r\nnote");
    }
    void voiceSettings()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, volume);
        QFETCH(int, rate);
        QFETCH(int, errors);
        QFETCH(QByteArray, written);
        Directory d;
        d.put("list1.vak", "kept\r\n");
        d.put("cfig.vak", file);
        WindowFixture w(d.path(""));
        QCOMPARE(w->vol->value(), volume);
        QCOMPARE(w->rater->value(), rate);
        QCOMPARE(w.errors.size(), errors);
        for (const QString &e : w.errors) {
            QVERIFY2(e.contains(" is not a valid integer value. Line "), qPrintable(e));
            QVERIFY2(e.contains(w.path("cfig.vak")), qPrintable(e));
        }
        // A bad setting stops nothing else.
        QCOMPARE(w->List1->Items(), QStringList{"kept"});
        QVERIFY(w->Neither->isChecked());
        w.restart();
        QCOMPARE(bytes(w.path("cfig.vak")), written);
        // The errors were not cleared, so this total covers both starts. "abc" gives one error at
        // first and is saved as 0, so the second start adds none.
        QCOMPARE(w.errors.size(), errors);
    }

    void integerErrorQuotesTheText()
    {
        Directory d;
        d.put("cfig.vak", "abc\r\n1");
        WindowFixture w(d.path(""));
        // The rejected text stands between doubled single quotes, and lines are counted from 1.
        QCOMPARE(w.errors, QStringList{QStringLiteral("''abc'' is not a valid integer value. Line 1 of \"%1\" is read as 0.")
                                           .arg(w.path("cfig.vak"))});
    }

    void missingFileIsAFirstRunForThatFileOnly_data()
    {
        QTest::addColumn<QString>("missing");
        for (const QString &name : kAllFiles)
            QTest::newRow(qPrintable(name)) << name;
    }
    void missingFileIsAFirstRunForThatFileOnly()
    {
        QFETCH(QString, missing);
        Directory d;
        {
            // The inner scope closes this window before the file is removed, so all eight files
            // are on disk and hold values that differ from a first run.
            WindowFixture w(d.path(""));
            for (int k = 1; k <= 4; ++k)
                w->ListNumber(k)->SetItems({QStringLiteral("entry %1").arg(k)});
            w->combo->SetHistory({"sought"});
            w->memopad->SetLines({"memo"});
            w->keeper->SetLines({"backup"});
            w->vol->setValue(30);
        }
        // Also proves that the file had been written; without that, the rest would test nothing.
        QVERIFY(QFile::remove(d.path(missing)));
        WindowFixture w(d.path(""));
        QVERIFY(w.errors.isEmpty());
        QVERIFY(w->Neither->isChecked());
        for (int k = 1; k <= 4; ++k) {
            const bool gone = missing == QStringLiteral("list%1.vak").arg(k);
            QCOMPARE(w->ListNumber(k)->Items(), gone ? QStringList() : QStringList{QStringLiteral("entry %1").arg(k)});
        }
        QCOMPARE(w->combo->History(), missing == "conf.vak" ? QStringList() : QStringList{"sought"});
        QCOMPARE(w->memopad->Lines(), missing == "memopad.rtf" ? QStringList() : QStringList{"memo"});
        // A missing backup falls back to the line "keeper", whereas a missing memo is simply
        // empty.
        QCOMPARE(w->keeper->Lines(), missing == "keep.vak" ? QStringList{"keeper"} : QStringList{"backup"});
        QCOMPARE(w->vol->value(), missing == "cfig.vak" ? 0 : 30);
        w.restart();
        QVERIFY(QFileInfo::exists(w.path(missing)));
        QVERIFY(w.errors.isEmpty());
    }

    void unreadableFileIsReportedAndLeftUntouched()
    {
        Directory d;
        d.put("list1.vak", "one\r\n");
        d.put("list4.vak", "four\r\n");
        // The bad file sits between two good ones, so the checks on lists 1 and 4 show that
        // loading carries on past it.
        makeUnreadable(d.path("list3.vak"));
        const QFileInfo lockedBefore(d.path("list3.vak"));
        WindowFixture w(d.path(""));
        const QString cannotOpen = QStringLiteral("Cannot open file \"%1\". ").arg(w.path("list3.vak"));
        QCOMPARE(w.errors.size(), 1);
        // Only the start is compared, because the reason after it depends on how the file was made
        // unreadable: an I/O error for root, a refused permission for others.
        QVERIFY2(w.errors.first().startsWith(cannotOpen), qPrintable(w.errors.first()));
        QCOMPARE(w->List1->Items(), QStringList{"one"});
        QCOMPARE(w->list4->Items(), QStringList{"four"});
        QVERIFY(w->Neither->isChecked());
        w->List1->Add("more");
        // Drops the message from the first start, so that the count below belongs to the exit and
        // the second start alone.
        w.errors.clear();
        w.restart();
        // Nothing at exit; the next start reports the file again.
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.errors.first().startsWith(cannotOpen));
        const QFileInfo lockedAfter(d.path("list3.vak"));
        QCOMPARE(lockedAfter.isSymLink(), lockedBefore.isSymLink());
        QCOMPARE(lockedAfter.lastModified(), lockedBefore.lastModified());
        QCOMPARE(lockedAfter.size(), lockedBefore.size());
        QCOMPARE(w->List1->Items(), (QStringList{"one", "more"}));
        QCOMPARE(w->list4->Items(), QStringList{"four"});
    }

    // Pairs changed and untouched sessions: only a session whose changes would be lost is told so
    // at exit.
    void changesToAnUnreadableFileAreReportedAtExit_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("changed");
        QTest::newRow("list, entry added") << "list3.vak" << true;
        QTest::newRow("memo, edited") << "memopad.rtf" << true;
        QTest::newRow("backup, memo saved into it") << "keep.vak" << true;
        QTest::newRow("memo, untouched") << "memopad.rtf" << false;
        QTest::newRow("backup, untouched") << "keep.vak" << false;
        QTest::newRow("voice settings, volume moved") << "cfig.vak" << true;
        QTest::newRow("voice settings, untouched") << "cfig.vak" << false;
    }
    void changesToAnUnreadableFileAreReportedAtExit()
    {
        QFETCH(QString, file);
        QFETCH(bool, changed);
        Directory d;
        makeUnreadable(d.path(file));
        WindowFixture w(d.path(""));
        w.errors.clear();
        if (changed) {
            if (file == "list3.vak")
                w->list3->Add("typed this session");
            else if (file == "cfig.vak")
                w->vol->setValue(77);
            else
                (file == "keep.vak" ? w->keeper : w->memopad)->SetLines({"typed this session"});
        }
        w.restart();
        // At exit when there were changes, then at the next start.
        QCOMPARE(w.errors.size(), changed ? 2 : 1);
        if (changed)
            QCOMPARE(w.errors.first(), QStringLiteral("\"%1\" could not be read when Pellowin started, so it was left as it "
                                                      "was and this session's changes to it were not saved.")
                                           .arg(w.path(file)));
        // The start's message comes last in either case, since the old window closes before the
        // new one reads the files.
        QVERIFY(w.errors.last().startsWith(QStringLiteral("Cannot open file \"%1\"").arg(w.path(file))));
    }

    void directoryInPlaceOfAFile()
    {
        Directory d;
        d.put("list2.vak", "two\r\n");
        QVERIFY(QDir().mkdir(d.path("list3.vak")));
        WindowFixture w(d.path(""));
        QCOMPARE(w.errors, QStringList{QStringLiteral("Cannot open file \"%1\". Is a directory.").arg(w.path("list3.vak"))});
        QCOMPARE(w->list2->Items(), QStringList{"two"});
        // A directory that appears while the program runs cannot be replaced; the rest is saved.
        w->list2->Add("more");
        w->list4->Add("four");
        // The name must be free for mkdir(). The result is not checked, because list4.vak need not
        // exist before the first exit.
        QFile::remove(w.path("list4.vak"));
        QVERIFY(QDir().mkdir(w.path("list4.vak")));
        w.errors.clear();
        w.restart();
        // Only the first message is compared, as the restart goes on to read the directories and
        // may add more. Nothing about list3.vak comes before it, because that list was not
        // changed.
        QCOMPARE(w.errors.first(), QStringLiteral("Cannot create file \"%1\". Is a directory.").arg(w.path("list4.vak")));
        QCOMPARE(w->list2->Items(), (QStringList{"two", "more"}));
        QVERIFY(QFileInfo(w.path("list3.vak")).isDir());
    }

    void fullDiskIsReportedAndKeepsTheOldFiles()
    {
        Tmpfs disk("size=64k");
        if (!disk.mounted)
            QSKIP("filling a disk needs a tmpfs of its own, which only root can mount");
        {
            // The window lives in an inner scope, so it has closed and done its last writing
            // before the directory is listed below.
            WindowFixture w(disk.path());
            w->List1->SetItems({"small"});
            w->list4->SetItems({"four"});
            w.restart();
            // 388,890 bytes against a disk of 65,536, so this write has to fail while the earlier
            // small file is still in place.
            w->List1->SetItems(manyEntries(20000));
            w->list4->Add("fits");
            w->vol->setValue(70);
            w.restart();
            QVERIFY(!w.errors.isEmpty());
            QCOMPARE(w.errors.first(), QStringLiteral("Stream write error. \"%1\" was left as it was.").arg(w.path("list1.vak")));
            QCOMPARE(w->List1->Items(), QStringList{"small"});
            // The files after the failed one are still saved, which needs the space taken by the
            // failed attempt to be given back first.
            QCOMPARE(w->list4->Items(), (QStringList{"four", "fits"}));
            QCOMPARE(w->vol->value(), 70);
        }
        // No half-written temporary file is left behind.
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), kAllFiles.size());
    }

    void readOnlyDirectoryIsReportedAndKeepsTheOldFiles()
    {
        // Root writes whatever a directory's mode says, so for root the directory is a mount.
        Tmpfs disk("size=1m");
        if (geteuid() == 0 && !disk.mounted)
            QSKIP("root needs a tmpfs of its own to make read-only");
        QTemporaryDir plain;
        const QString dir = disk.mounted ? disk.path() : plain.path();
        const QByteArray encodedDir = QFile::encodeName(dir);
        WindowFixture w(dir);
        w->list2->SetItems({"two"});
        w.restart();
        // The comparison with 0 belongs to chmod() alone, since remountReadOnly() already returns
        // a bool. The first restart above had to come before this, so that there are old files to
        // keep.
        QVERIFY(disk.mounted ? disk.remountReadOnly() : ::chmod(encodedDir.constData(), 0555) == 0);
        w->list2->Add("lost");
        w.errors.clear();
        w.restart();
        const QString reason = disk.mounted ? QStringLiteral("Read-only file system.") : QStringLiteral("Permission denied.");
        // One error for each file, changed or not, because every file is written at exit. The
        // start that follows adds none, as reading still works.
        QCOMPARE(w.errors.size(), kAllFiles.size());
        for (const QString &e : w.errors)
            QVERIFY2(e.startsWith(QStringLiteral("Cannot create file \"%1/").arg(dir)) && e.endsWith(reason), qPrintable(e));
        QCOMPARE(w->list2->Items(), QStringList{"two"});
        ::chmod(encodedDir.constData(), 0755);
    }
};

QTEST_MAIN(TestStateFiles)
#include "tst_statefiles.moc"

// The lists' text form, through real files.
#include "platform/sysutils.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

// The temporary directory is shared by all the test functions, so each uses file names of its own.
// missing.vak must not be written by any of them, as one test relies on its absence.
class TestTextFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Opening for writing truncates, so each row replaces the bytes of the row before. The file
    // closes on return, which flushes it before the test reads it.
    void writeBytes(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("CR LF, final break adds nothing") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("LF only") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR only") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        // Traced: a ends at CR LF, the LF alone gives an empty entry, b ends at CR, the next CR
        // gives another empty entry, and c needs no break.
        QTest::newRow("mixed ends, empty lines kept") << QByteArray("a\r\n\nb\r\rc") << QStringList{"a", "", "b", "", "c"};
        // One break is one empty entry, whereas an empty file is an empty list.
        QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{""};
        // The length is given explicitly because the constructor would otherwise stop at the NUL
        // itself.
        QTest::newRow("NUL cuts the rest") << QByteArray("a\r\nb\0c\r\nd", 10) << QStringList{"a", "b"};
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBFK\xC3\xA4se\r\n") << QStringList{u8"Käse"};
        QTest::newRow("UTF-8 without BOM") << QByteArray("\xE2\x82\xAC 5\r\n") << QStringList{u8"€ 5"};
        // The byte E4 followed by s is not valid UTF-8, so the bytes are read as Windows-1252,
        // where 80 is the euro sign and 96 an en dash.
        QTest::newRow("Windows-1252 when not UTF-8") << QByteArray("K\xE4se \x80\x96\r\n") << QStringList{u8"Käse €–"};
        // The literal is split after FE because the following a would be read as another hex digit
        // of the escape.
        QTest::newRow("UTF-16LE BOM") << QByteArray("\xFF\xFE" "a\0\r\0\n\0\xAC\x20", 10) << QStringList{"a", u8"€"};
        QTest::newRow("UTF-16BE BOM") << QByteArray("\xFE\xFF\0a\0\n\x20\xAC", 8) << QStringList{"a", u8"€"};
        // D800 has no partner and becomes U+FFFD; D83D with DE00 is a proper pair and stays one
        // character.
        QTest::newRow("UTF-16 lone surrogates") << QByteArray("\xFF\xFE\x00\xD8" "a\0\x3D\xD8\x00\xDE", 10)
                                                << QStringList{u8"\uFFFDa\U0001F600"};
    }
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entries);
        writeBytes(path("in.txt"), bytes);
        QCOMPARE(TextFile::LoadLines(path("in.txt")), entries);
    }

    // The empty entry still gets its CR LF, and so does the last one; that is how a later load can
    // tell them from no entry at all.
    void writingIsCrLfAfterEveryEntryWithoutMark()
    {
        TextFile::SaveLines(path("out.vak"), {u8"Käse", "", u8"日本 😀"});
        QFile f(path("out.vak"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("K\xC3\xA4se\r\n\r\n\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80\r\n"));
    }

    void emptyListWritesEmptyFile()
    {
        TextFile::SaveLines(path("empty.vak"), {});
        QCOMPARE(QFileInfo(path("empty.vak")).size(), 0);
    }

    void roundTripKeepsEveryEntry()
    {
        // Empty entries at both ends and a line of 10,000 characters are the cases where splitting
        // or trimming would show.
        const QStringList entries{"", "a", "", u8"ü\t x ", QString(10000, QChar(u'x')), ""};
        TextFile::SaveLines(path("rt.vak"), entries);
        QCOMPARE(TextFile::LoadLines(path("rt.vak")), entries);
    }

    // Files the fuzzer found: what is read is what a save writes back.
    void oddFilesReadBackAsTheySave()
    {
        const QDir fixtures(QStringLiteral(PELLOWIN_TEST_DATA "/fuzz"));
        for (const QString &name : fixtures.entryList({"textfile_*"}, QDir::Files)) {
            // The comparison is between two loads, not with the original bytes: a save turns other
            // line ends and encodings into CR LF and UTF-8.
            const QStringList entries = TextFile::LoadLines(fixtures.filePath(name));
            TextFile::SaveLines(path("again.vak"), entries);
            QCOMPARE(TextFile::LoadLines(path("again.vak")), entries);
        }
    }

    void missingFileNamesItsFullPath()
    {
        try {
            TextFile::LoadLines(path("missing.vak"));
            QFAIL("no error");
        } catch (const EFOpenError &e) {
            QCOMPARE(e.Message(), QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(path("missing.vak")));
        }
    }

    void unwritableDirectoryIsCannotCreateAndKeepsTheOldFile()
    {
        // Root is not bound by permission bits, so the save would succeed and the test would prove
        // nothing.
        if (geteuid() == 0)
            QSKIP("root may write into a read-only directory");
        QDir().mkpath(path("locked"));
        const QString file = path("locked/list1.vak");
        TextFile::SaveLines(file, {"old"});
        ::chmod(QFile::encodeName(path("locked")).constData(), 0555);
        // The old file itself stays writable; it is the directory that refuses new names. The
        // error thus shows that a save creates a new file beside the old one instead of
        // overwriting it in place.
        QVERIFY_THROWS_EXCEPTION(EFCreateError, TextFile::SaveLines(file, {"new"}));
        ::chmod(QFile::encodeName(path("locked")).constData(), 0755);
        QCOMPARE(TextFile::LoadLines(file), QStringList{"old"});
    }

    void relativeNamesResolveInTheWorkingDirectory()
    {
        // The working directory belongs to the whole process, so it is put back before the check,
        // which then finds the file by its absolute path.
        const QString old = QDir::currentPath();
        QDir::setCurrent(dir.path());
        TextFile::SaveLines(QStringLiteral("list1.vak"), {"x"});
        QDir::setCurrent(old);
        QCOMPARE(TextFile::LoadLines(path("list1.vak")), QStringList{"x"});
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"

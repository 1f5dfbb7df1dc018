// The state files across restarts of the real window, in a temporary working directory.
#include "support_window.h"

#include "platform/listbox.h"
#include "platform/richedit.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTextCursor>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QStringList kAllFiles{"list1.vak", "list2.vak", "list3.vak", "list4.vak",
                            "conf.vak",  "memopad.rtf", "keep.vak", "cfig.vak"};

QByteArray bytes(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString &file, const QByteArray &data)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}
} // namespace

class TestStateFiles : public QObject {
    Q_OBJECT
private slots:
    void firstRunShowsNoErrorAndWritesAllEight()
    {
        WindowFixture w;
        QVERIFY(w.errors.isEmpty());
        w.restart();
        for (const QString &name : kAllFiles)
            QVERIFY2(QFileInfo::exists(w.path(name)), qPrintable(name));
        QCOMPARE(bytes(w.path("list1.vak")), QByteArray());
        QCOMPARE(bytes(w.path("cfig.vak")), QByteArray("0\r\n0"));
        QVERIFY(bytes(w.path("keep.vak")).startsWith("{\\rtf1"));
        QVERIFY(w.errors.isEmpty());
    }

    void everythingComesBackExactly()
    {
        WindowFixture w;
        const QStringList entries{"milk", "", QString::fromUtf8("Käse 日本 😀"), "  spaced  "};
        w->list2->SetItems(entries);
        w->list4->SetItems({"x"});
        w->vol->setValue(50);
        w->rater->setValue(-5);
        w->memopad->SetLines({"first", "second"});
        w->keeper->SetLines({"backup"});
        w.restart();
        QCOMPARE(w->list2->Items(), entries);
        QCOMPARE(w->list4->Items(), QStringList{"x"});
        QCOMPARE(w->List1->Count(), 0);
        QCOMPARE(w->vol->value(), 50);
        QCOMPARE(w->rater->value(), -5);
        QCOMPARE(w->Label5->text(), QStringLiteral("50"));
        QCOMPARE(w->Label6->text(), QStringLiteral("-5"));
        QCOMPARE(w->memopad->Lines(), (QStringList{"first", "second"}));
        QCOMPARE(w->keeper->Lines(), QStringList{"backup"});
        QCOMPARE(bytes(w.path("list2.vak")), entries.join("\r\n").toUtf8() + "\r\n");
        QCOMPARE(bytes(w.path("cfig.vak")), QByteArray("50\r\n-5"));
        QVERIFY(w.errors.isEmpty());
    }

    void foreignListFilesLoadAndAreWrittenInOurForm()
    {
        WindowFixture w;
        put(w.path("list1.vak"), "\xEF\xBB\xBF" "caf\xC3\xA9\nb\n");
        put(w.path("list3.vak"), "K\xE4se\rb");
        w.restart();
        QCOMPARE(w->List1->Items(), (QStringList{QString::fromUtf8("café"), "b"}));
        QCOMPARE(w->list3->Items(), (QStringList{QString::fromUtf8("Käse"), "b"}));
        w.restart();
        QCOMPARE(bytes(w.path("list1.vak")), QByteArray("caf\xC3\xA9\r\nb\r\n"));
        QCOMPARE(bytes(w.path("list3.vak")), QByteArray("K\xC3\xA4se\r\nb\r\n"));
    }

    void voiceSettings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("volume");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("as written") << QByteArray("50\r\n-5") << 50 << -5 << 0 << QByteArray("50\r\n-5");
        QTest::newRow("clamped high") << QByteArray("500\r\n99") << 100 << 10 << 0 << QByteArray("100\r\n10");
        QTest::newRow("clamped low") << QByteArray("-99\r\n-99") << 0 << -10 << 0 << QByteArray("0\r\n-10");
        QTest::newRow("hexadecimal, leading blank") << QByteArray("$1F\n 7") << 31 << 7 << 0 << QByteArray("31\r\n7");
        QTest::newRow("trailing blank") << QByteArray("7 \r\n3") << 0 << 3 << 1 << QByteArray("0\r\n3");
        QTest::newRow("letters") << QByteArray("abc\r\n2") << 0 << 2 << 1 << QByteArray("0\r\n2");
        QTest::newRow("empty file") << QByteArray() << 0 << 0 << 2 << QByteArray("0\r\n0");
        QTest::newRow("one line is mended") << QByteArray("40") << 40 << 0 << 1 << QByteArray("40\r\n0");
        QTest::newRow("third line kept") << QByteArray("1\r\n2\r\nnote") << 1 << 2 << 0 << QByteArray("1\r\n2\r\nnote");
    }
    void voiceSettings()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, volume);
        QFETCH(int, rate);
        QFETCH(int, errors);
        QFETCH(QByteArray, written);
        WindowFixture w;
        put(w.path("cfig.vak"), file);
        w.restart();
        QCOMPARE(w->vol->value(), volume);
        QCOMPARE(w->rater->value(), rate);
        QCOMPARE(w.errors.size(), errors);
        for (const QString &e : w.errors)
            QVERIFY2(e.contains(w.path("cfig.vak")), qPrintable(e));
        w.restart();
        QCOMPARE(bytes(w.path("cfig.vak")), written);
    }

    void unreadableFileIsReportedAndLeftUntouched()
    {
        if (geteuid() == 0)
            QSKIP("root reads files whatever their mode; the injected read failures cover this");
        WindowFixture w;
        w->List1->SetItems({"one"});
        w->list3->SetItems({"three"});
        w.restart();
        const QString locked = w.path("list3.vak");
        ::chmod(QFile::encodeName(locked).constData(), 0);
        w->List1->Add("more");
        w.restart();
        ::chmod(QFile::encodeName(locked).constData(), 0644);
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.errors.first().contains(locked));
        QCOMPARE(w->List1->Items(), (QStringList{"one", "more"}));
        QCOMPARE(bytes(locked), QByteArray("three\r\n"));
    }

    void directoryInPlaceOfAFileIsReportedAndTheRestRestores()
    {
        WindowFixture w;
        w->list2->SetItems({"two"});
        w->list4->SetItems({"four"});
        w.restart();
        QFile::remove(w.path("list3.vak"));
        QDir().mkdir(w.path("list3.vak"));
        w.restart();
        QCOMPARE(w.errors.size(), 1);
        QVERIFY(w.errors.first().startsWith(QStringLiteral("Cannot open file \"%1\".").arg(w.path("list3.vak"))));
        QCOMPARE(w->list2->Items(), QStringList{"two"});
        QCOMPARE(w->list4->Items(), QStringList{"four"});
        QVERIFY(w->Neither->isChecked());
        w.errors.clear();
        w.restart();
        QVERIFY(QFileInfo(w.path("list3.vak")).isDir());
        QCOMPARE(w->list4->Items(), QStringList{"four"});
    }

    void fullDiskIsReportedAndKeepsTheOldFiles()
    {
        if (geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root");
        QTemporaryDir mountPoint;
        const QByteArray where = QFile::encodeName(mountPoint.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("tmpfs cannot be mounted here");
        {
            WindowFixture w(mountPoint.path());
            w->List1->SetItems({"small"});
            w.restart();
            QStringList huge;
            for (int i = 0; i < 20000; ++i)
                huge << QStringLiteral("entry number %1").arg(i);
            w->List1->SetItems(huge);
            w->list2->SetItems({"fits"});
            w.restart();
            QVERIFY(!w.errors.isEmpty());
            QVERIFY(w.errors.first().startsWith(QStringLiteral("Stream write error")));
            QVERIFY(w.errors.first().contains(w.path("list1.vak")));
            QCOMPARE(w->List1->Items(), QStringList{"small"});
            QCOMPARE(w->list2->Items(), QStringList{"fits"});
        }
        ::umount(where.constData());
    }

    void memoFileNameIgnoresCase()
    {
        WindowFixture w;
        w.restart();
        QFile::remove(w.path("memopad.rtf"));
        put(w.path("Memopad.rtf"), "{\\rtf1\\ansi from elsewhere\\par}");
        w.restart();
        QCOMPARE(w->memopad->Lines().value(0), QStringLiteral("from elsewhere"));
    }
};

QTEST_MAIN(TestStateFiles)
#include "tst_statefiles.moc"

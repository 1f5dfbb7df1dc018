// SIGTERM and SIGHUP to the real program save its state as closing the window does.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

class TestTerminate : public QObject {
    Q_OBJECT
private slots:
    void signalSaves_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void signalSaves()
    {
        QFETCH(int, signal);
        QTemporaryDir dir;
        {
            // A volume beyond the slider's range comes back clamped, which shows the save ran.
            QFile settings(dir.filePath(QStringLiteral("cfig.vak")));
            // The inner block closes the file, and so flushes it, before the program starts and
            // reads it.
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("500\r\n3");
        }
        QProcess program;
        // The fresh directory gives the program no files but the settings written above.
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral(PELLOWIN_BINARY), {});
        QVERIFY(program.waitForStarted());
        QProcess search;
        // Waits for a visible window titled exactly Help. A signal sent before the program handles
        // it would kill the process by default.
        search.start(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Help$"});
        QVERIFY(search.waitForFinished(20000));

        ::kill(pid_t(program.processId()), signal);
        QVERIFY(program.waitForFinished(10000));
        // QProcess reports death by an unhandled signal as CrashExit, so this shows that the
        // program caught it and left by itself.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QFile settings(dir.filePath(QStringLiteral("cfig.vak")));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        // 500 came back as 100, while the second value is unchanged.
        QCOMPARE(settings.readAll(), QByteArray("100\r\n3"));
        // This file was not there at the start, so the program wrote it.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("list1.vak"))));
    }
};

QTEST_GUILESS_MAIN(TestTerminate)
#include "tst_x11_terminate.moc"

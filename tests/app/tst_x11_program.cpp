// The real program in a real X window: it starts, names itself "Help" and shows its theme.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}
} // namespace

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void startsWithCaptionAndThemeColours()
    {
        QTemporaryDir dir;
        QProcess program;
        program.setWorkingDirectory(dir.path());
        program.start(QStringLiteral(PELLOWIN_BINARY), {});
        QVERIFY(program.waitForStarted());

        const QString window = run(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Help$"});
        QVERIFY2(!window.isEmpty(), "no window named Help");
        const QString geometry = run(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window.section('\n', 0, 0)});
        QVERIFY(geometry.contains(QLatin1String("WIDTH=997")));
        QVERIFY(geometry.contains(QLatin1String("HEIGHT=684")));

        QTest::qWait(300);
        const QString shot = dir.filePath(QStringLiteral("shot.png"));
        run(QStringLiteral("import"), {"-window", window.section('\n', 0, 0), shot});
        const QImage image(shot);
        QCOMPARE(image.size(), QSize(997, 684));
        // The Help page's shape, inside the tab pane and outside the frame and the help text.
        const QColor theme(219, 226, 166);
        for (const QPoint &p : {QPoint(60, 100), QPoint(900, 640), QPoint(40, 400)})
            QCOMPARE(image.pixelColor(p), theme);
        // The help text's white box.
        QCOMPARE(image.pixelColor(QPoint(480, 400)), QColor(Qt::white));

        program.terminate();
        program.waitForFinished(5000);
        if (program.state() != QProcess::NotRunning)
            program.kill();
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_x11_program.moc"

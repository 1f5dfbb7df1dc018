// The installed tree as a desktop sees it: `cmake --install` into a fresh prefix, the menu entry
// and software-centre description pass their validators, every icon is where and as big as its
// folder says, and the menu's launcher starts the program in the per-user data directory.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/types.h>

namespace {

// Serves as the file name stem of the menu entry, metainfo and icons, and as the value of the
// entry's Icon key, so all of them have to change together.
const QString appId = QStringLiteral("org.pellowin.Pellowin");

// An exitCode of -1 stands for a program that crashed or did not finish; output then may hold an
// explanation in place of the program's own text.
struct Result {
    int exitCode;
    QString output;
};

// Waits up to two minutes for the program. A program that cannot be started also makes
// waitForFinished return false, so a validator that is not installed is reported as one that "did
// not finish".
Result run(const QString &program, const QStringList &args)
{
    QProcess p;
    // Validators may report on either stream; merging them puts the whole report into the failure
    // message.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return {-1, QStringLiteral("%1 did not finish").arg(program)};
    // The exit code means something only after a normal exit, so a crash is mapped to -1.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// The value of one key of a menu entry (a value may hold commas, which QSettings would split).
QString entryValue(const QString &desktopEntry, const QString &key)
{
    QFile file(desktopEntry);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The "=" belongs to the match, so asking for Name does not find "Name[de]=" instead. The
    // first matching line wins, whatever group it stands in.
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    // A key that is absent gives the same empty string as a file that cannot be opened.
    return {};
}

// The Exec line's program, its double quotes and escapes undone.
QString execProgram(const QString &desktopEntry)
{
    // The layers come off in the reverse order of writing: first "%%", then the doubled
    // backslashes of the file's string values, then the quotes and the escapes within them. A "$"
    // written as \\$ becomes \$ and then $. Undoing the quoting escapes first would turn \\$ into
    // \$ and leave a backslash behind.
    QString value = entryValue(desktopEntry, QStringLiteral("Exec")).replace(QLatin1String("%%"), QLatin1String("%"));
    value.replace(QLatin1String("\\\\"), QLatin1String("\\"));
    // Quotes are removed only when they enclose the whole value, so this reads an Exec line that
    // has no arguments after the program.
    if (value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    static const QRegularExpression escaped(QStringLiteral("\\\\([\"`$\\\\])"));
    return value.replace(escaped, QStringLiteral("\\1"));
}

QString procLink(qint64 pid, const char *name)
{
    // Reads the kernel's link afresh at each call, so it can be polled; the result is empty once
    // the process has gone.
    return QFileInfo(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name))).symLinkTarget();
}

} // namespace

// All tests share one installed tree, made once by initTestCase before the first of them runs.
// They only read it, apart from the program started by the launcher test, which gets a home
// directory of its own. The tree goes away with scratch.
class TestInstall : public QObject {
    Q_OBJECT
    QTemporaryDir scratch;
    // A prefix with a blank and a character the menu entry must escape.
    QString prefix;

    // Usable only after initTestCase has set prefix.
    QString installed(const QString &relative) const { return QDir(prefix).filePath(relative); }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        prefix = scratch.filePath(QStringLiteral("pre fix$"));
        // The install step does not compile anything, so the build directory must already hold a
        // finished build.
        const Result r = run(QStringLiteral("cmake"), {"--install", PELLOWIN_BUILD_DIR, "--prefix", prefix});
        QVERIFY2(r.exitCode == 0, qPrintable(r.output));
    }

    void installsEveryPart_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");
        QTest::newRow("program") << "bin/pellowin" << true;
        QTest::newRow("launcher") << "libexec/pellowin/pellowin-launcher" << true;
        QTest::newRow("menu entry") << "share/applications/" + appId + ".desktop" << false;
        QTest::newRow("metainfo") << "share/metainfo/" + appId + ".metainfo.xml" << false;
        QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/" + appId + ".svg" << false;
    }
    void installsEveryPart()
    {
        QFETCH(QString, path);
        QFETCH(bool, executable);
        const QFileInfo file(installed(path));
        QVERIFY2(file.isFile(), qPrintable(path));
        // Compared in both directions: the program and launcher must be executable, and the data
        // files must not be.
        QCOMPARE(file.isExecutable(), executable);
    }

    void bitmapIconsHaveTheirFoldersSize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }
    void bitmapIconsHaveTheirFoldersSize()
    {
        QFETCH(int, size);
        // Both %1 marks take the size, so 16 gives "16x16". A missing or unreadable file gives a
        // null image of size 0 x 0, which fails the size check before any pixel is read.
        const QImage icon(installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId)));
        QCOMPARE(icon.size(), QSize(size, size));
        // Drawn, not blank: the corners are transparent, the middle is not.
        QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(icon.pixelColor(size / 2, size / 2).alpha(), 255);
    }

    void menuEntryIsValidAndStartsTheLauncher()
    {
        const QString entry = installed("share/applications/" + appId + ".desktop");
        const Result r = run(QStringLiteral("desktop-file-validate"), {entry});
        // The validator can print warnings and still exit with 0, so its output has to be empty as
        // well.
        QVERIFY2(r.exitCode == 0 && r.output.trimmed().isEmpty(), qPrintable(r.output));

        QCOMPARE(entryValue(entry, "Name"), QStringLiteral("Pellowin"));
        QCOMPARE(entryValue(entry, "Icon"), appId);
        QCOMPARE(entryValue(entry, "Categories"), QStringLiteral("Utility;"));
        QVERIFY(!entryValue(entry, "Comment").isEmpty());
        // With the blank and "$" in the prefix, this holds only if the entry was quoted and
        // escaped so that decoding gives back the real path.
        QCOMPARE(execProgram(entry), installed(QStringLiteral("libexec/pellowin/pellowin-launcher")));
    }

    void metainfoIsValidAndNamesTheMenuEntry()
    {
        const QString metainfo = installed("share/metainfo/" + appId + ".metainfo.xml");
        // Without network access the validator does not look up the links in the description, so
        // the result does not depend on a connection.
        const Result r = run(QStringLiteral("appstreamcli"), {"validate", "--no-net", "--no-color", metainfo});
        QVERIFY2(r.exitCode == 0, qPrintable(r.output));
        QFile file(metainfo);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains("<id>" + appId + "</id>"));
        QVERIFY(text.contains("<launchable type=\"desktop-id\">" + appId + ".desktop</launchable>"));
    }

    void launcherStartsTheProgramInItsDataDirectory_data()
    {
        QTest::addColumn<QString>("xdgDataHome");
        QTest::addColumn<QString>("expected");
        // A value with a leading slash is placed under the temporary root, which is known only at
        // run time; one without it is passed on as it stands, to stay relative.
        QTest::newRow("default place") << QString() << "home/.local/share/pellowin";
        QTest::newRow("XDG_DATA_HOME") << "/xdg" << "xdg/pellowin";
        QTest::newRow("relative XDG_DATA_HOME is ignored") << "xdg" << "home/.local/share/pellowin";
    }
    void launcherStartsTheProgramInItsDataDirectory()
    {
        QFETCH(QString, xdgDataHome);
        QFETCH(QString, expected);
        // Declared before the process, so it is destroyed after it: when a check fails and returns
        // early, the program is stopped before its directories are deleted.
        QTemporaryDir root;
        const QString home = root.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        // A value inherited from the user's session would otherwise override the default place and
        // send the program to real data.
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        if (!xdgDataHome.isEmpty())
            env.insert(QStringLiteral("XDG_DATA_HOME"), xdgDataHome.startsWith('/') ? root.path() + xdgDataHome : xdgDataHome);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home);
        program.start(installed(QStringLiteral("libexec/pellowin/pellowin-launcher")), {});
        QVERIFY(program.waitForStarted());
        const qint64 pid = program.processId();
        // The launcher replaces itself with the program, in the same process.
        QTRY_COMPARE_WITH_TIMEOUT(procLink(pid, "exe"), QFileInfo(installed("bin/pellowin")).canonicalFilePath(), 10000);
        // /proc shows resolved paths, so the root is resolved too, in case the temporary folder
        // lies behind a symbolic link. Only home was created beforehand, so a match also shows
        // that the data directory was made during the launch. It is read once, without retrying:
        // the directory must already be entered when exe names the program.
        QCOMPARE(procLink(pid, "cwd"), QDir(root.path()).canonicalPath() + '/' + expected);
        // Nothing lands in the home directory itself.
        QCOMPARE(QDir(home).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());

        ::kill(static_cast<pid_t>(pid), SIGKILL);
        // Collects the killed child, so the process object is not destroyed with the program still
        // running.
        program.waitForFinished(5000);
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"

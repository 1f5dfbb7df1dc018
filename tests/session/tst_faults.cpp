// Every open, read, write, sync and rename of the state files fails in turn, one per run, with
// each error a disk can give; and the program is killed at every step of its save. After each,
// every state file is its old or its new complete version, nothing else is left in the directory,
// and unless everything was saved the error box named the file.
#include "support_faultfs.h"
#include "../app/support_window.h"

#include "platform/combobox.h"
#include "platform/listbox.h"
#include "platform/richedit.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

namespace {

const QStringList kStateFiles = {"keep.vak", "list1.vak", "list2.vak", "list3.vak", "list4.vak",
                                 "memopad.rtf", "conf.vak", "cfig.vak"};

using Snapshot = std::map<QString, QByteArray>;

Snapshot snapshot(const QString &dir)
{
    Snapshot files;
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        if (QFile file(QDir(dir).filePath(name)); file.open(QIODevice::ReadOnly))
            files[name] = file.readAll();
    return files;
}

void restoreSnapshot(const QString &dir, const Snapshot &files)
{
    for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(QDir(dir).filePath(name));
    for (const auto &[name, bytes] : files) {
        QFile file(QDir(dir).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(name));
    }
}

// What the user has built by a given generation of the session.
void build(TForm1 *w, int generation)
{
    for (int k = 1; k <= 4; ++k) {
        QStringList entries;
        for (int i = 0; i < 20 * k; ++i)
            entries << QString::fromUtf8("gen %1 list %2 entry %3 \xE2\x82\xAC").arg(generation).arg(k).arg(i);
        entries << QString();
        w->ListNumber(k)->SetItems(entries);
    }
    w->memopad->SetLines({QStringLiteral("memo of generation %1").arg(generation), QString::fromUtf8("K\xC3\xA4se")});
    w->SaveMemo1->trigger();
    w->memopad->SetLines({QStringLiteral("memo after the backup, generation %1").arg(generation)});
    w->combo->SetHistory({QStringLiteral("find %1").arg(generation), QStringLiteral("milk")});
    w->vol->setValue(10 + generation);
    w->rater->setValue(generation - 5);
}

QString describe(FaultFs::Op op, int index, int error)
{
    return QStringLiteral("%1 #%2 failing with %3").arg(FaultFs::Name(op)).arg(index).arg(QString::fromLocal8Bit(strerror(error)));
}

// Runs in a child process: restore, change everything, save and be killed at the given call.
int saveAndDieAt(const QString &dir, int index)
{
    auto w = std::make_unique<WindowFixture>(dir);
    build(w->window(), 2);
    FaultFs::Watch(dir);
    FaultFs::KillAt(index);
    w.reset(); // closing the window saves, and the kill comes in the middle of it
    return 3;  // not killed: the index was past the save's last call
}

} // namespace

class TestFaults : public QObject {
    Q_OBJECT

    QTemporaryDir temporary;
    QString dir;
    Snapshot oldFiles;
    Snapshot newFiles;

    // Every state file is the old or the new one, and nothing else lies beside them.
    void verifyOldOrNew(const QString &context)
    {
        const Snapshot now = snapshot(dir);
        QStringList names;
        for (const auto &[name, bytes] : now) {
            names << name;
            const auto old = oldFiles.find(name);
            const auto fresh = newFiles.find(name);
            const bool whole = (old != oldFiles.end() && old->second == bytes) || (fresh != newFiles.end() && fresh->second == bytes);
            QVERIFY2(whole, qPrintable(context + ": " + name + " is neither its old nor its new version"));
        }
        QStringList expected = kStateFiles;
        expected.sort();
        QVERIFY2(names == expected, qPrintable(context + ": the directory holds " + names.join(' ')));
    }

    void verifyNamesAFile(const QStringList &errors, const QString &context)
    {
        QVERIFY2(!errors.isEmpty(), qPrintable(context + ": no error box"));
        bool named = false;
        for (const QString &name : kStateFiles)
            named = named || errors.first().contains(QDir(dir).filePath(name));
        QVERIFY2(named, qPrintable(context + ": the error box names no state file: " + errors.first()));
    }

private slots:
    void initTestCase()
    {
        dir = QDir(temporary.path()).canonicalPath();
        {
            WindowFixture w(dir);
            build(w.window(), 1);
        }
        oldFiles = snapshot(dir);
        QCOMPARE(int(oldFiles.size()), kStateFiles.size());
        {
            WindowFixture w(dir);
            build(w.window(), 2);
        }
        newFiles = snapshot(dir);
        restoreSnapshot(dir, oldFiles);
    }

    void everyFailedSaveCallKeepsWholeFilesAndNamesOne()
    {
        // How many calls of each kind one save makes.
        int calls[5] = {};
        {
            WindowFixture w(dir);
            build(w.window(), 2);
            FaultFs::Watch(dir);
            w.restart();
            for (FaultFs::Op op : FaultFs::kOps)
                calls[int(op)] = FaultFs::Count(op);
            FaultFs::Stop();
        }
        QVERIFY(calls[int(FaultFs::Op::Write)] >= kStateFiles.size());
        int runs = 0;
        for (FaultFs::Op op : FaultFs::kOps)
            for (int index = 1; index <= calls[int(op)]; ++index)
                for (int error : {ENOSPC, EIO, EACCES}) {
                    const QString context = describe(op, index, error);
                    restoreSnapshot(dir, oldFiles);
                    QStringList errors;
                    {
                        WindowFixture w(dir);
                        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join(' ')));
                        build(w.window(), 2);
                        FaultFs::Watch(dir);
                        FaultFs::FailAt(op, index, error);
                        w.restart();
                        FaultFs::Stop();
                        errors = w.errors;
                    }
                    verifyOldOrNew(context);
                    // A call that fails after the file is safely on disk (Qt syncs once more
                    // after us) loses nothing; any other failure must be reported.
                    if (snapshot(dir) != newFiles)
                        verifyNamesAFile(errors, context);
                    ++runs;
                }
        qInfo("%d failed saves", runs);
    }

    void everyFailedRestoreCallIsReportedAndOverwritesNothing()
    {
        int calls[5] = {};
        {
            FaultFs::Watch(dir);
            WindowFixture w(dir);
            for (FaultFs::Op op : FaultFs::kOps)
                calls[int(op)] = FaultFs::Count(op);
            FaultFs::Stop();
        }
        QVERIFY(calls[int(FaultFs::Op::Read)] >= kStateFiles.size());
        for (FaultFs::Op op : {FaultFs::Op::Open, FaultFs::Op::Read})
            for (int index = 1; index <= calls[int(op)]; ++index)
                for (int error : {EIO, EACCES}) {
                    const QString context = describe(op, index, error);
                    restoreSnapshot(dir, oldFiles);
                    {
                        FaultFs::Watch(dir);
                        FaultFs::FailAt(op, index, error);
                        WindowFixture w(dir);
                        FaultFs::Stop();
                        verifyNamesAFile(w.errors, context);
                    }
                    // Exit wrote back what was restored and left the unreadable file alone.
                    QVERIFY2(snapshot(dir) == oldFiles, qPrintable(context + ": a state file changed"));
                }
    }

    void shortReadsRestoreEverything()
    {
        restoreSnapshot(dir, oldFiles);
        FaultFs::Watch(dir);
        FaultFs::ShortReads(true);
        WindowFixture w(dir);
        FaultFs::Stop();
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join(' ')));
        QCOMPARE(w->list4->Count(), 81);
        QCOMPARE(w->combo->History(), (QStringList{"find 1", "milk"}));
        QCOMPARE(w->vol->value(), 11);
    }

    void killedAtAnyPointOfTheSaveLeavesWholeFiles()
    {
        int index = 1;
        for (;; ++index) {
            restoreSnapshot(dir, oldFiles);
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("PELLOWIN_KILL_AT", QString::number(index));
            environment.insert("PELLOWIN_KILL_DIR", dir);
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForFinished(60000));
            if (child.exitStatus() == QProcess::NormalExit) {
                QCOMPARE(child.exitCode(), 3);
                break; // the whole save ran before the kill came
            }
            // Anything a killed save leaves beside the files is its own temporary file at most.
            for (const QString &name : QDir(dir).entryList(QDir::Files))
                if (!kStateFiles.contains(name))
                    QFile::remove(QDir(dir).filePath(name));
            verifyOldOrNew(QStringLiteral("killed at call %1").arg(index));
        }
        QVERIFY(index > kStateFiles.size());
        qInfo("killed at each of %d calls", index - 1);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("PELLOWIN_KILL_AT"))
        return saveAndDieAt(qEnvironmentVariable("PELLOWIN_KILL_DIR"), qEnvironmentVariableIntValue("PELLOWIN_KILL_AT"));
    TestFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_faults.moc"

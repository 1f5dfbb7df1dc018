// The real voice: a private speech-dispatcher with espeak-ng whose sound goes to a file, so that
// what is spoken can be measured; and the window in a real X session, where other programs paste
// the selected entry.
#include "support_speechd.h"
#include "support_window.h"

#include "platform/listbox.h"
#include "platform/speech.h"
#include "platform/sysutils.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

namespace {

// The final space that the long-entry row adds makes this 45 characters per repeat.
const QString kSentence = QStringLiteral("The quick brown fox jumps over the lazy dog.");

} // namespace

// One speech server serves all the tests here. If it fails to listen, initTestCase fails and Qt
// Test runs none of the test functions.
class TestSpeech : public QObject {
    Q_OBJECT

    std::unique_ptr<SpeechServer> server;

    // Returns only the sound of this one text. The first takeSound throws away what earlier speech
    // left behind, and the last one runs while the voice still exists, because locals are
    // destroyed after the return value is made. When Speak throws, the last call is skipped and
    // any leftover sound waits for the next speak to discard it.
    QVector<qint16> speak(const QString &text, int rate, int volume)
    {
        server->takeSound();
        const std::unique_ptr<Speech::Voice> voice = Speech::CreateVoice();
        voice->SetRate(rate);
        voice->SetVolume(volume);
        voice->Speak(text);
        return server->takeSound();
    }

private slots:
    void initTestCase()
    {
        server = std::make_unique<SpeechServer>();
        QVERIFY2(server->waitUntilListening(), "speech-dispatcher did not start");
    }
    void cleanupTestCase() { server.reset(); }

    void rateAndVolumeShapeTheSound()
    {
        const QVector<qint16> normal = speak(kSentence, 0, 100);
        const QVector<qint16> slowest = speak(kSentence, -10, 100);
        const QVector<qint16> fastest = speak(kSentence, 10, 100);
        const QVector<qint16> quiet = speak(kSentence, 0, 20);
        qInfo("samples: normal %d, rate -10 %d, rate 10 %d; loudness: volume 100 %.0f, volume 20 %.0f", int(normal.size()),
              int(slowest.size()), int(fastest.size()), Loudness(normal), Loudness(quiet));
        QVERIFY(normal.size() > 8000);
        QVERIFY(Loudness(normal) > 300);
        // The ratio alone would let a rate scale with one dead half pass: 30000, 10000 and 10000
        // samples for slow, normal and fast satisfy it. The strict ordering on the next line
        // rejects that.
        QVERIFY(slowest.size() > 1.5 * fastest.size());
        QVERIFY(slowest.size() > normal.size() && normal.size() > fastest.size());
        QVERIFY(Loudness(quiet) < 0.6 * Loudness(normal));
    }

    void longAndUnsayableEntriesEndInTime_data()
    {
        QTest::addColumn<QString>("entry");
        // The division is whole: 10000 / 45 is 222 repeats, so the entry holds 9,990 characters.
        QTest::newRow("10,000 characters") << QString(kSentence + QLatin1Char(' ')).repeated(10000 / (kSentence.size() + 1));
        QTest::newRow("control and private characters") << QString::fromUtf8("\x01\x02\x7f \uE000\uFFFF\U0010FFFD");
        // The surrogate is appended as a QChar because valid UTF-8 cannot express half a pair;
        // fromUtf8 would replace it.
        QTest::newRow("emoji and a lone surrogate") << QString::fromUtf8("😀 ☃ ") + QChar(0xD800);
        // Obeyed as markup, this break would last more than two and a half hours, so the time
        // check would catch it.
        QTest::newRow("markup-like text") << QStringLiteral("<speak><break time=\"9999s\"/></speak> & %s %n");
    }
    void longAndUnsayableEntriesEndInTime()
    {
        QFETCH(QString, entry);
        QElapsedTimer timer;
        timer.start();
        // A reported speech error is an accepted outcome. What counts is that the call ends in
        // time and that the next one produces sound.
        try {
            speak(entry, 10, 100);
        } catch (const ESpeechError &e) {
            qInfo("reported: %s", qPrintable(e.Message()));
        }
        qInfo("took %lld ms", timer.elapsed());
        // The bound is what stops a speech that would not end; a busy machine adds some seconds.
        QVERIFY(timer.elapsed() <= Speech::TimeBound(entry) + 5000);
        // The voice still works afterwards.
        QVERIFY(!speak(QStringLiteral("again"), 0, 100).isEmpty());
    }

    void aSelectedEntryIsSpokenAndOtherProgramsPasteIt()
    {
        WindowFixture w;
        w->show();
        w->PageControl1->setCurrentWidget(w->TabSheet2);
        QVERIFY(QTest::qWaitForWindowExposed(w.window()));
        w->list2->SetItems({"apples", "bread Dec/30/2026 3:04:05 PM", "cheese"});
        w->sounder->click();
        w->vol->setValue(100);
        w->rater->setValue(5);
        // Drops any sound made so far, so the sample count below covers the selection alone.
        server->takeSound();

        const QPoint at = w->list2->viewport()->mapToGlobal(w->list2->visualRect(w->list2->model()->index(0, 0)).center());
        QProcess xdotool;
        // The click lands on row 0 and Down moves to row 1, the bread entry. The process is only
        // started, not waited for, so that the event loop in the check below can handle its input.
        xdotool.start(QStringLiteral("xdotool"), {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1",
                                                  "sleep", "0.3", "key", "Down"});
        QTRY_COMPARE_WITH_TIMEOUT(w->Caption(), QStringLiteral("bread Dec/30/2026 3:04:05 PM"), 20000);
        QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
        QVERIFY(server->takeSound().size() > 8000);

        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
        // The window answers the paste request from its event loop, so wait without blocking it.
        QTRY_COMPARE_WITH_TIMEOUT(xclip.state(), QProcess::NotRunning, 10000);
        // Read only after xclip has exited, when its output is complete.
        QCOMPARE(QString::fromUtf8(xclip.readAllStandardOutput()), QStringLiteral("bread Dec/30/2026 3:04:05 PM"));
    }
};

QTEST_MAIN(TestSpeech)
#include "tst_x11_speech.moc"

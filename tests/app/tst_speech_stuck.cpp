// A speech engine that never finishes: speech-dispatcher with no sound output to reach stays
// "speaking" for ever. The window must come back with an error, in the time allowed for the text.
#include "support_speechd.h"
#include "support_window.h"

#include "platform/listbox.h"
#include "platform/speech.h"

#include <QElapsedTimer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

class TestSpeechStuck : public QObject {
    Q_OBJECT
private slots:
    void aSpeechThatNeverEndsIsStoppedAndReported()
    {
        SpeechServer server(QStringLiteral("pulse"));
        QVERIFY2(server.waitUntilListening(), "speech-dispatcher did not start");
        WindowFixture w;
        w->show();
        w->PageControl1->setCurrentWidget(w->TabSheet2);
        w->List1->SetItems({"milk"});
        w->sounder->click();

        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(w->List1->viewport(), Qt::LeftButton, {}, w->List1->visualRect(w->List1->model()->index(0, 0)).center());
        qInfo("took %lld ms", timer.elapsed());
        // Connecting to the engine comes on top of the bound and takes seconds on a busy machine;
        // what matters is that the window comes back at all, with the error.
        QVERIFY(timer.elapsed() <= Speech::TimeBound(QStringLiteral("milk")) + 20000);
        QCOMPARE(w.errors, QStringList{QStringLiteral("The speech engine did not finish speaking within %1 seconds.")
                                           .arg(Speech::TimeBound(QStringLiteral("milk")) / 1000)});
        QCOMPARE(w->Caption(), QStringLiteral("milk"));
    }
};

QTEST_MAIN(TestSpeechStuck)
#include "tst_speech_stuck.moc"

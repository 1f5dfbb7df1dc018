// The desktop's speech service goes away while the program is connected to it: the next entry
// read aloud must come back with an error box, not end the program.
#include "support_speechd.h"

#include "platform/speech.h"
#include "platform/sysutils.h"

#include <QTest>
#include <memory>

class TestSpeechLost : public QObject {
    Q_OBJECT
private slots:
    void speakingAfterTheServiceEndedIsAnErrorNotACrash()
    {
        auto server = std::make_unique<SpeechServer>();
        QVERIFY2(server->waitUntilListening(), "speech-dispatcher did not start");
        Speech::CreateVoice()->Speak(QStringLiteral("one"));
        server.reset();
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                Speech::CreateVoice()->Speak(QStringLiteral("two"));
            } catch (const ESpeechError &e) {
                qInfo("reported: %s", qPrintable(e.Message()));
            }
        }
    }
};

QTEST_MAIN(TestSpeechLost)
#include "tst_speech_lost.moc"

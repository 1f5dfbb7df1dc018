/*
 * Replaces the voice factory of Speech with one whose voices only log their calls, so a test can
 * compare what was asked of them with what it expects. Each voice appends to the list of the
 * ScriptedVoices that made it, which therefore has to outlive its voices.
 */
#include "support_voice.h"

#include "platform/speech.h"
#include "platform/sysutils.h"

namespace {

class RecordingVoice : public Speech::Voice {
public:
    RecordingVoice(ScriptedVoices &script, int number) : script(script), number(number)
    {
        script.calls << QStringLiteral("voice %1").arg(number);
    }
    ~RecordingVoice() override { script.calls << QStringLiteral("release %1").arg(number); }
    void SetRate(int rate) override { script.calls << QStringLiteral("rate %1").arg(rate); }
    void SetVolume(int volume) override { script.calls << QStringLiteral("volume %1").arg(volume); }
    void Speak(const QString &text) override
    {
        script.calls << QStringLiteral("speak ") + text;
        if (script.speakingMs > 0)
            Speech::WaitWithoutUserInput([] { return false; }, script.speakingMs);
        // The text is logged before the failure, so spoken() also lists texts whose Speak threw.
        if (!script.engineError.isEmpty())
            throw ESpeechError(script.engineError);
    }

private:
    ScriptedVoices &script;
    int number;
};

} // namespace

ScriptedVoices::ScriptedVoices()
{
    Speech::SetVoiceFactory([this]() -> std::unique_ptr<Speech::Voice> {
        if (!noEngine.isEmpty())
            throw ESpeechError(noEngine);
        // A refused voice uses up no number, as the throw comes before the increment.
        return std::make_unique<RecordingVoice>(*this, ++made);
    });
}

ScriptedVoices::~ScriptedVoices() { Speech::SetVoiceFactory({}); }

QStringList ScriptedVoices::spoken() const
{
    QStringList texts;
    for (const QString &call : calls)
        if (call.startsWith(QLatin1String("speak ")))
            texts << call.mid(6);
    return texts;
}

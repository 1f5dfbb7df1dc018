#pragma once
// The voice that reads entries aloud. Every spoken entry gets a voice of its own: set its rate,
// then its volume, then Speak. Speak discards any speech still queued and returns only when the
// text has been spoken, delivering no user input meanwhile: input that arrives waits, and is
// handled afterwards in the order it came.
//
// Behind the voices is the desktop's speech engine (speech-dispatcher, else flite). Connecting to
// it takes seconds, so it happens once, when the first voice is made, and lasts for the run.
#include <QString>
#include <functional>
#include <memory>

namespace Speech {

class Voice {
public:
    virtual ~Voice() = default;
    // -10 (slowest) .. 10 (fastest), 0 the engine's normal rate; values outside are clamped.
    virtual void SetRate(int rate) = 0;
    // 0 .. 100 percent; values outside are clamped.
    virtual void SetVolume(int volume) = 0;
    // Throws ESpeechError with the engine's own message when it fails, or when the speech has
    // not ended within TimeBound(text).
    virtual void Speak(const QString &text) = 0;
};

// A new voice. Throws ESpeechError when no speech engine is installed or none starts.
std::unique_ptr<Voice> CreateVoice();

// Replaces what CreateVoice makes (tests script their own voice); an empty factory brings back
// the desktop's engine.
using VoiceFactory = std::function<std::unique_ptr<Voice>()>;
void SetVoiceFactory(VoiceFactory factory);

// The engine's rate and volume scales: rate -10..10 onto -1..1, volume 0..100 onto 0..1.
double EngineRate(int rate);
double EngineVolume(int volume);

// How long speaking text may take, in milliseconds, before the engine counts as stuck (an engine
// without an audio output stays "speaking" for ever). Enough for the slowest rate.
int TimeBound(const QString &text);

// Runs the event loop until done() holds or the time has passed, delivering no user input.
// Returns done().
bool WaitWithoutUserInput(const std::function<bool()> &done, int milliseconds);

} // namespace Speech

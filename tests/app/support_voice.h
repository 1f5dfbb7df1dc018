#pragma once
// Stands in for the speech engine while it exists. Each voice made writes what is done with it
// into calls: "voice 1", "rate -5", "volume 50", "speak milk", "release 1".
#include <QString>
#include <QStringList>

class ScriptedVoices {
public:
    ScriptedVoices();
    ~ScriptedVoices();
    ScriptedVoices(const ScriptedVoices &) = delete;
    ScriptedVoices &operator=(const ScriptedVoices &) = delete;

    // The texts spoken, in order.
    QStringList spoken() const;

    QStringList calls;
    int made = 0;
    // When set, making a voice fails with this message, as with no engine installed.
    QString noEngine;
    // When set, Speak fails with this message, as an engine error does.
    QString engineError;
    // How long each Speak lasts, waiting as the engine's voice does.
    int speakingMs = 0;
};

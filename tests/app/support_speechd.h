#pragma once
// A speech-dispatcher of the test's own, with espeak-ng: its configuration, socket and sound
// live in one temporary folder, and the engine of this process connects to it. With the "alsa"
// output, ALSA's default device writes the raw samples into a file the test reads back; the
// "pulse" output has no server to reach, so the engine stays speaking for ever.
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

class SpeechServer {
public:
    explicit SpeechServer(const QString &audioOutput = QStringLiteral("alsa"));
    ~SpeechServer();
    SpeechServer(const SpeechServer &) = delete;
    SpeechServer &operator=(const SpeechServer &) = delete;

    bool waitUntilListening();
    // The samples written since the last call (16-bit, the engine's rate, mono).
    QVector<qint16> takeSound();

private:
    QString runtime() const;
    QString socket() const;
    QString soundFile() const;

    QTemporaryDir root;
    QProcess server;
    qsizetype consumed = 0;
};

// The root mean square of the samples.
double Loudness(const QVector<qint16> &samples);

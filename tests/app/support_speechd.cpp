/*
 * Runs a speech-dispatcher of its own under root and reads back the sound it produces as 16-bit
 * samples. The constructor writes the configuration, points the environment of this process at it
 * and starts the server; waitUntilListening tells when a client can connect. After that, takeSound
 * returns what was recorded since its last call, and Loudness turns it into one number. The
 * environment stays changed after the destructor has stopped the server.
 */
#include "support_speechd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cmath>
#include <cstring>

namespace {
void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}
} // namespace

SpeechServer::SpeechServer(const QString &audioOutput)
{
    const QString config = root.filePath(QStringLiteral("config/speech-dispatcher"));
    QDir().mkpath(config + QStringLiteral("/modules"));
    QDir().mkpath(runtime());
    // The XDG rules require a runtime directory that only its owner can access.
    QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::copy(QStringLiteral("/etc/speech-dispatcher/modules/espeak-ng.conf"), config + QStringLiteral("/modules/espeak-ng.conf"));
    writeFile(config + QStringLiteral("/speechd.conf"),
              "AudioOutputMethod \"" + audioOutput.toUtf8() + "\"\n"
              "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
              "DefaultModule espeak-ng\n"
              "DefaultLanguage \"en\"\n"
              "DefaultVolume 100\n");
    // Turns ALSA's default device into a recorder: samples go to soundFile() and then to the null
    // device, so nothing is heard.
    writeFile(root.filePath(QStringLiteral(".asoundrc")),
              "pcm.!default { type file slave.pcm \"null\" file \"" + soundFile().toUtf8() + "\" format \"raw\" }\n");

    // The server and the engine of this process both find everything here.
    qputenv("HOME", root.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", runtime().toUtf8());
    qputenv("SPEECHD_ADDRESS", ("unix_socket:" + socket()).toUtf8());
    // Nothing here creates this socket, so a PulseAudio client does not reach the desktop's sound
    // server.
    qputenv("PULSE_SERVER", root.filePath(QStringLiteral("no-pulse-server")).prepend(QStringLiteral("unix:")).toUtf8());
    server.setStandardOutputFile(root.filePath(QStringLiteral("server.log")));
    server.setStandardErrorFile(root.filePath(QStringLiteral("server.log")), QIODevice::Append);
    // The server inherits the environment set above, so it starts last. With -s it stays in the
    // foreground, and the destructor can stop it through this QProcess.
    server.start(QStringLiteral("speech-dispatcher"), {"-s", "-t", "0", "-l", "1", "-C", config});
}

SpeechServer::~SpeechServer()
{
    // Asked to stop, the server ends its module too; one whose module is stuck ignores it.
    server.terminate();
    if (!server.waitForFinished(3000)) {
        server.kill();
        server.waitForFinished(3000);
    }
}

bool SpeechServer::waitUntilListening()
{
    QElapsedTimer timer;
    timer.start();
    // Gives up after 15 seconds, or at once when the server has exited.
    while (!QFileInfo::exists(socket()) && timer.elapsed() < 15000 && server.state() != QProcess::NotRunning)
        QTest::qWait(50);
    return QFileInfo::exists(socket());
}

QVector<qint16> SpeechServer::takeSound()
{
    QFile file(soundFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    // The sound device may start the file afresh for each text.
    const QByteArray fresh = all.size() >= consumed ? all.mid(consumed) : all;
    // With 1000 bytes consumed and 1600 now in the file, the last 600 give 300 samples.
    consumed = all.size();
    QVector<qint16> samples(fresh.size() / 2);
    std::memcpy(samples.data(), fresh.constData(), size_t(samples.size()) * 2);
    return samples;
}

QString SpeechServer::runtime() const { return root.filePath(QStringLiteral("run")); }
QString SpeechServer::socket() const { return runtime() + QStringLiteral("/speech-dispatcher/speechd.sock"); }
QString SpeechServer::soundFile() const { return root.filePath(QStringLiteral("sound.raw")); }

// The root mean square: samples 3 and -3 give 3, and no samples give 0.
double Loudness(const QVector<qint16> &samples)
{
    double sum = 0;
    for (qint16 s : samples)
        sum += double(s) * s;
    return samples.isEmpty() ? 0 : std::sqrt(sum / samples.size());
}

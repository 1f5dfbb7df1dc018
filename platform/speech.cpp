#include "platform/speech.h"

#include "platform/sysutils.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTextToSpeech>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace Speech {

namespace {

// The package that brings the desktop's speech engine, named in the error when there is none.
const QString kEnginePackage = QStringLiteral("speech-dispatcher");

// Engines by name, best first; any other installed engine comes after these.
QStringList enginesToTry()
{
    QStringList names{QStringLiteral("speechd"), QStringLiteral("flite")};
    const QStringList installed = QTextToSpeech::availableEngines();
    names.erase(std::remove_if(names.begin(), names.end(), [&](const QString &n) { return !installed.contains(n); }), names.end());
    for (const QString &name : installed)
        if (!names.contains(name))
            names << name;
    return names;
}

bool hasVoiceFor(const QList<QLocale> &locales, QLocale::Language language)
{
    return std::any_of(locales.begin(), locales.end(), [&](const QLocale &l) { return l.language() == language; });
}

// An engine follows the system locale; where that has no voice (locale C among them, for which
// speech-dispatcher picks an arbitrary language), English is the language entries are most
// likely written in.
void chooseLanguage(QTextToSpeech &engine)
{
    const QList<QLocale> locales = engine.availableLocales();
    const QLocale::Language system = QLocale::system().language();
    if (system != QLocale::C && hasVoiceFor(locales, system))
        return;
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    if (locales.contains(american)) {
        engine.setLocale(american);
        return;
    }
    const auto english = std::find_if(locales.begin(), locales.end(), [](const QLocale &l) { return l.language() == QLocale::English; });
    if (english != locales.end())
        engine.setLocale(*english);
}

QString noEngineMessage(const QStringList &failures)
{
    const QString reasons = failures.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(failures.join(QStringLiteral("; ")));
    return QStringLiteral("No text-to-speech engine is available%1, package: \"%2\"").arg(reasons, kEnginePackage);
}

// The engine connection, made at the first voice and owned by the application. A connection that
// fails is not kept, so the next voice tries again (the user may have started the service).
QTextToSpeech &connectedEngine()
{
    static QPointer<QTextToSpeech> connection;
    if (connection)
        return *connection;
    QStringList failures;
    for (const QString &name : enginesToTry()) {
        auto *engine = new QTextToSpeech(name, QCoreApplication::instance());
        if (engine->state() == QTextToSpeech::Error) {
            failures << QStringLiteral("%1: %2").arg(name, engine->errorString());
            delete engine;
            continue;
        }
        chooseLanguage(*engine);
        connection = engine;
        return *engine;
    }
    throw ESpeechError(noEngineMessage(failures));
}

// What the engine reports while one text is spoken: its end (speaking, then ready again) or
// its first error. Stops listening when it goes out of scope.
class SpeechWatch {
public:
    explicit SpeechWatch(QTextToSpeech &engine)
    {
        QObject::connect(&engine, &QTextToSpeech::stateChanged, &scope, [this, &engine](QTextToSpeech::State state) {
            if (state == QTextToSpeech::Speaking)
                started = true;
            else if (state == QTextToSpeech::Ready && started)
                ended = true;
            else if (state == QTextToSpeech::Error)
                fail(engine.errorString());
        });
        QObject::connect(&engine, &QTextToSpeech::errorOccurred, &scope,
                         [this](QTextToSpeech::ErrorReason, const QString &message) { fail(message); });
    }
    bool finished() const { return ended || failed; }
    bool failed = false;
    QString error;

private:
    void fail(const QString &message)
    {
        if (failed)
            return;
        failed = true;
        error = message.isEmpty() ? QStringLiteral("The speech engine reported an error") : message;
    }
    QObject scope;
    bool started = false;
    bool ended = false;
};

class EngineVoice : public Voice {
public:
    explicit EngineVoice(QTextToSpeech &engine) : engine(engine) {}
    void SetRate(int rate) override { engine.setRate(EngineRate(rate)); }
    void SetVolume(int volume) override { engine.setVolume(EngineVolume(volume)); }
    void Speak(const QString &text) override
    {
        engine.stop();
        // An engine neither speaks nor reports anything for a text of blanks only.
        if (text.trimmed().isEmpty())
            return;
        SpeechWatch watch(engine);
        engine.say(text);
        const int bound = TimeBound(text);
        if (!WaitWithoutUserInput([&] { return watch.finished(); }, bound)) {
            engine.stop();
            throw ESpeechError(QStringLiteral("The speech engine did not finish speaking within %1 seconds").arg(bound / 1000));
        }
        if (watch.failed)
            throw ESpeechError(watch.error);
    }

private:
    QTextToSpeech &engine;
};

VoiceFactory &factory()
{
    static VoiceFactory current;
    return current;
}

} // namespace

std::unique_ptr<Voice> CreateVoice()
{
    if (factory())
        return factory()();
    return std::make_unique<EngineVoice>(connectedEngine());
}

void SetVoiceFactory(VoiceFactory f) { factory() = std::move(f); }

double EngineRate(int rate) { return qBound(-10, rate, 10) / 10.0; }
double EngineVolume(int volume) { return qBound(0, volume, 100) / 100.0; }

int TimeBound(const QString &text)
{
    // The slowest rate speaks about seven characters a second; allow twice that time.
    const qint64 bound = 5000 + qint64(text.size()) * 300;
    return int(std::min<qint64>(bound, std::numeric_limits<int>::max()));
}

bool WaitWithoutUserInput(const std::function<bool()> &done, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    // A steady tick wakes the loop when nothing else arrives, so the deadline is noticed.
    QTimer wake;
    wake.start(50);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

} // namespace Speech

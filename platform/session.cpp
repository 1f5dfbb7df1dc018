/*
 * Turns termination signals into a call from the event loop: the handler writes one byte to a
 * pipe, and a notifier on its other end drains it and runs the caller's function. The pipe is made
 * before the handlers are installed, so they have somewhere to write.
 */
#include "platform/session.h"

#include <QSocketNotifier>
#include <QCoreApplication>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace Session {

namespace {
int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop does the rest.
void onTerminationSignal(int signal)
{
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t ignored = ::write(signalPipe[1], &byte, 1);
}
} // namespace

void HandleTerminationSignals(std::function<void()> onSignal)
{
    if (signalPipe[0] < 0 && ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onSignal = std::move(onSignal)] {
        char buffer[16];
        // The pipe does not block, so reading stops once it is empty; signals that piled up give
        // one call.
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        onSignal();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

} // namespace Session

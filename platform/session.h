#pragma once
// The end of a session: SIGTERM, SIGHUP and SIGINT end the program through its event loop, so
// the window closes and writes its state as on a normal exit.
#include <functional>

namespace Session {

// Installs the signal handlers; onSignal runs in the event loop when a signal arrives.
void HandleTerminationSignals(std::function<void()> onSignal);

} // namespace Session

#include "bench/window.h"

#include "platform/application.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace Bench {

std::unique_ptr<TForm1> OpenWindow(const QString &dir)
{
    if (!QDir::setCurrent(dir)) {
        std::fprintf(stderr, "cannot enter %s\n", qPrintable(dir));
        std::exit(2);
    }
    // A modal box would stall the run; the message still shows what went wrong.
    Application::SetReporter([](const QString &text, const QString &) {
        std::fprintf(stderr, "error box: %s\n", qPrintable(text));
    });
    auto window = std::make_unique<TForm1>();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
    return window;
}

} // namespace Bench

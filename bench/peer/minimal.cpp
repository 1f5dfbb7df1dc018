// The peer of the window cases: the least a Qt Widgets program does to show a window.
#include "bench/firstpaint.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QWidget window;
    window.resize(997, 684);
    Bench::ShowAndWaitForPaint(window);
    if (args.size() == 2 && args[0] == QLatin1String("idle"))
        std::printf("measure: %.3f\n", Bench::IdleCpuPercent(args[1].toInt()));
    else if (!args.isEmpty()) {
        std::fprintf(stderr, "usage: pellowin_minimal [idle SECONDS]\n");
        Bench::ExitNow(2);
    }
    Bench::ExitNow(0);
}

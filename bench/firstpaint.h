#pragma once
// Shared by the bench program and its minimal Qt peer, so that both measure to the same moment:
// a window's first paint, the CPU time spent idle, and an exit that skips the teardown.
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

namespace Bench {

// Watches a widget for its next paint. Ends the process with an error when no paint comes within
// ten seconds, so that a broken build fails its row instead of stalling the whole table.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget &widget) : m_widget(widget) { widget.installEventFilter(this); }
    ~PaintWatch() override { m_widget.removeEventFilter(this); }

    void Wait()
    {
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [] {
            std::fprintf(stderr, "no paint came within 10 s\n");
            std::_Exit(1);
        });
        deadline.start(10000);
        m_loop.exec();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The children paint in the same pass, right after their parent: quit once it is over.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        return false;
    }

private:
    QWidget &m_widget;
    QEventLoop m_loop;
};

// Shows the window and returns once it has painted for the first time, the moment the user sees it.
inline void ShowAndWaitForPaint(QWidget &window)
{
    PaintWatch watch(window);
    window.show();
    watch.Wait();
}

// CPU time (user and system) this process has used so far, in seconds.
inline double CpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the event loop for the given time and returns the share of one core it used, in per cent.
inline double IdleCpuPercent(int seconds)
{
    const double before = CpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    return (CpuSeconds() - before) * 100.0 / seconds;
}

// Ends the process at once with its output flushed: a measure stops where its case ends, and a
// window never writes its state files into the case's directory on the way out.
[[noreturn]] inline void ExitNow(int code)
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

} // namespace Bench

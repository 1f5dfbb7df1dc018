#include "bench/bench.h"

#include "platform/sysutils.h"

#include <QApplication>
#include <QMap>
#include <cstdio>
#include <cstdlib>

namespace {
struct Entry {
    QString usage;
    BenchCommand::Run run;
};
QMap<QString, Entry> &commands()
{
    static QMap<QString, Entry> all;
    return all;
}
} // namespace

BenchCommand::BenchCommand(const char *name, const char *usage, Run run)
{
    // Two files claiming one name would leave a case running whichever registered last.
    if (commands().contains(QString::fromUtf8(name))) {
        std::fprintf(stderr, "pellowin_bench: the command %s is defined twice\n", name);
        std::abort();
    }
    commands().insert(QString::fromUtf8(name), {QString::fromUtf8(usage), std::move(run)});
}

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const auto found = args.isEmpty() ? commands().cend() : commands().constFind(args.first());
    if (found == commands().cend()) {
        std::fprintf(stderr, "usage: pellowin_bench COMMAND ARGS...\n");
        for (auto it = commands().cbegin(); it != commands().cend(); ++it)
            std::fprintf(stderr, "  %s %s\n", qPrintable(it.key()), qPrintable(it->usage));
        return 2;
    }
    args.removeFirst();
    try {
        const int code = found->run(args);
        // A command answers 2 when its arguments do not fit.
        if (code == 2)
            std::fprintf(stderr, "usage: pellowin_bench %s %s\n", qPrintable(found.key()), qPrintable(found->usage));
        return code;
    } catch (const Exception &e) {
        // A case whose data is missing or unreadable fails its row with the program's own words.
        std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
        return 1;
    }
}

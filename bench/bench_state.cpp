// The state files at scale: the window restoring and saving four long lists, a large memo and its
// backup in the working directory.
#include "bench/bench.h"

#include "app/mainfrm.h"
#include "platform/listbox.h"
#include "platform/richedit.h"

#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kEntriesPerList = 250000;
constexpr qsizetype kMemoBytes = 5 << 20;

QStringList entries(int list)
{
    QStringList all;
    all.reserve(kEntriesPerList);
    for (int i = 0; i < kEntriesPerList; ++i)
        all << QStringLiteral("list %1 entry %2 Käse café").arg(list).arg(i);
    return all;
}

QStringList memoLines()
{
    QStringList lines;
    for (qsizetype bytes = 0; bytes < kMemoBytes; bytes += lines.last().toUtf8().size() + 5)
        lines << QStringLiteral("memo line %1: the quick brown fox jumps over the lazy dog, naïve").arg(lines.size());
    return lines;
}

std::unique_ptr<TForm1> openWindowIn(const QString &dir)
{
    QDir::setCurrent(dir);
    return std::make_unique<TForm1>();
}

void printCheck(const TForm1 &window)
{
    int total = 0;
    for (int k = 1; k <= 4; ++k)
        total += window.ListNumber(k)->Count();
    std::printf("entries %d memo-lines %lld backup-lines %lld\n", total,
                qlonglong(window.memopad->document()->blockCount()),
                qlonglong(window.keeper->document()->blockCount()));
    std::fflush(stdout);
}

// DIR: writes the data set through the window's own save.
int make(const QStringList &args)
{
    if (args.size() != 1)
        return 2;
    auto window = openWindowIn(args[0]);
    for (int k = 1; k <= 4; ++k)
        window->ListNumber(k)->SetItems(entries(k));
    const QStringList memo = memoLines();
    window->memopad->SetLines(memo);
    window->keeper->SetLines(memo);
    return 0;
}

// DIR: restores, then ends without the save at exit.
int restore(const QStringList &args)
{
    if (args.size() != 1)
        return 2;
    auto window = openWindowIn(args[0]);
    printCheck(*window);
    std::_Exit(0);
}

// DIR: restores, then saves everything back over the same files.
int roundTrip(const QStringList &args)
{
    if (args.size() != 1)
        return 2;
    auto window = openWindowIn(args[0]);
    printCheck(*window);
    return 0;
}

BenchCommand makeCommand("state-make", "DIR: write four lists of 250,000 entries and a 5 MB memo and backup", make);
BenchCommand restoreCommand("state-restore", "DIR: restore the state files", restore);
BenchCommand roundTripCommand("state-roundtrip", "DIR: restore the state files and save them back", roundTrip);

} // namespace

#pragma once
// The bench program's sub-commands: each heavy path of the program, run headless on given data.
// A file registers its commands with a static BenchCommand object:
//   static BenchCommand readList("read-list", "FILE: read a list file into a list box", run);
// where run(args) returns the process exit code (2 when the arguments do not fit: the usage is then
// shown) and prints its result check to stdout.
#include <QStringList>
#include <functional>

struct BenchCommand {
    using Run = std::function<int(const QStringList &args)>;
    BenchCommand(const char *name, const char *usage, Run run);
};

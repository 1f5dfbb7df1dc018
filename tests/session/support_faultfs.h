#pragma once
// Faults injected at the system calls under the file layer, for the files of one directory only:
// the test binary that links this file takes the place of the C library's open, read, write,
// fsync and rename for the whole process (Qt's own file code included), counts every such call
// on the watched files and can make exactly one of them fail, or end the process there.
#include <QString>

namespace FaultFs {

enum class Op { Open, Read, Write, Sync, Rename };
constexpr Op kOps[] = {Op::Open, Op::Read, Op::Write, Op::Sync, Op::Rename};
const char *Name(Op op);

// Watches the files in dir from now on; counts restart at zero and nothing is armed.
void Watch(const QString &dir);
void Stop();
int Count(Op op);
int CountAll();

// The index-th (from 1) call of op on a watched file fails with error.
void FailAt(Op op, int index, int error);
// The index-th call of any op on a watched file kills the process (SIGKILL) before it runs.
void KillAt(int index);
// Every read of a watched file returns at most a few bytes, as reads may.
void ShortReads(bool on);

} // namespace FaultFs

/*
 * Stands between the program and the C library: the functions defined here under the system call
 * names win at link time, and each passes its call on to the next definition found by dlsym. Opens
 * and renames are matched by path, while reads, writes and syncs are matched by descriptor, using
 * marks that open sets and close clears. Calls on watched files go through intercept, which counts
 * them and decides whether they fail, kill the process or go ahead. Watch resets everything, so
 * faults have to be armed after it.
 */
#include "support_faultfs.h"

#include <QDir>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

struct State {
    bool watching = false;
    std::string dir; // absolute, without a final slash
    // Indexed by the value of Op, so the size has to follow the number of its enumerators.
    int counts[5] = {};
    FaultFs::Op failOp = FaultFs::Op::Open;
    int failIndex = 0;
    // An errno value; 0 means no failure is armed.
    int failError = 0;
    // 0 means no kill is armed.
    int killIndex = 0;
    int total = 0;
    bool shortReads = false;
    // Indexed by descriptor number; descriptors from 4096 up are treated as not watched.
    bool watchedFd[4096] = {};
};
State state;

// RTLD_NEXT skips this binary's own definition. Calling the function by its plain name would come
// straight back here and recurse.
template <class F>
F real(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Compares spelling only, without resolving links or dots. A relative path is completed with the
// working directory; one relative to another directory descriptor counts as not watched.
bool isWatchedPath(int dirfd, const char *path)
{
    if (!state.watching || !path)
        return false;
    std::string full;
    if (path[0] == '/') {
        full = path;
    } else if (dirfd == AT_FDCWD) {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd))
            return false;
        full = std::string(cwd) + '/' + path;
    } else {
        return false;
    }
    // The slash is part of the comparison, so that with /tmp/a watched, /tmp/a/x matches but
    // /tmp/ab does not.
    return full == state.dir || full.compare(0, state.dir.size() + 1, state.dir + '/') == 0;
}

bool isWatchedFd(int fd) { return state.watching && fd >= 0 && fd < 4096 && state.watchedFd[fd]; }

// Counts one call on a watched file; returns the error it must fail with, or 0 to go ahead.
int intercept(FaultFs::Op op)
{
    const int n = ++state.counts[int(op)];
    // With a kill armed this condition does the counting itself, and the branch below counts when
    // none is armed, so total goes up once per call. SIGKILL cannot be caught: no destructor runs
    // and no buffer is flushed.
    if (state.killIndex > 0 && ++state.total == state.killIndex)
        raise(SIGKILL);
    else if (state.killIndex == 0)
        ++state.total;
    // The match is exact, so later calls of the same operation go ahead again.
    if (state.failError && op == state.failOp && n == state.failIndex)
        return state.failError;
    return 0;
}

// Stores false as well as true, so a descriptor number that is reused does not inherit the mark of
// an earlier file. A failed open passes through unmarked.
int watchOpened(int fd, bool watched)
{
    if (fd >= 0 && fd < 4096)
        state.watchedFd[fd] = watched;
    return fd;
}

using OpenAt = int (*)(int, const char *, int, ...);

int openAt(const char *name, int dirfd, const char *path, int flags, mode_t mode)
{
    static auto next = real<OpenAt>(name);
    const bool watched = isWatchedPath(dirfd, path);
    if (watched)
        if (const int error = intercept(FaultFs::Op::Open)) {
            // Failing here, before the real call, means that nothing has been created or
            // truncated.
            errno = error;
            return -1;
        }
    return watchOpened(next(dirfd, path, flags, mode), watched);
}

// The mode is fetched only for flags with which open takes one; reading an argument the caller did
// not pass is undefined behaviour.
mode_t modeArgument(int flags, va_list args)
{
    return (flags & O_CREAT) || (flags & __O_TMPFILE) == __O_TMPFILE ? mode_t(va_arg(args, int)) : 0;
}

// The three rename functions end here, with flags 0 for the plain ones. A rename with both names
// in the watched directory counts once.
int renameWith(int olddirfd, const char *oldpath, int newdirfd, const char *newpath, unsigned flags)
{
    static auto next = real<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    if (isWatchedPath(newdirfd, newpath) || isWatchedPath(olddirfd, oldpath))
        if (const int error = intercept(FaultFs::Op::Rename)) {
            errno = error;
            return -1;
        }
    return next(olddirfd, oldpath, newdirfd, newpath, flags);
}

} // namespace

extern "C" {

int open(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openAt("openat", AT_FDCWD, path, flags, mode);
}
int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openAt("openat64", AT_FDCWD, path, flags, mode);
}
int openat(int dirfd, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openAt("openat", dirfd, path, flags, mode);
}
int openat64(int dirfd, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const mode_t mode = modeArgument(flags, args);
    va_end(args);
    return openAt("openat64", dirfd, path, flags, mode);
}

int close(int fd)
{
    static auto next = real<int (*)(int)>("close");
    // The mark goes before the real close, because afterwards another thread could be given the
    // same number at once.
    watchOpened(fd, false);
    return next(fd);
}

ssize_t read(int fd, void *buffer, size_t count)
{
    static auto next = real<ssize_t (*)(int, void *, size_t)>("read");
    if (isWatchedFd(fd)) {
        if (const int error = intercept(FaultFs::Op::Read)) {
            errno = error;
            return -1;
        }
        // The call has already been counted, so a shortened read is still one read; a caller that
        // wants more has to loop.
        if (state.shortReads && count > 7)
            count = 7;
    }
    return next(fd, buffer, count);
}

ssize_t write(int fd, const void *buffer, size_t count)
{
    static auto next = real<ssize_t (*)(int, const void *, size_t)>("write");
    if (isWatchedFd(fd))
        if (const int error = intercept(FaultFs::Op::Write)) {
            errno = error;
            return -1;
        }
    return next(fd, buffer, count);
}

static int syncWith(const char *name, int fd)
{
    // Not static, unlike the other lookups: two different functions share this code.
    auto next = real<int (*)(int)>(name);
    if (isWatchedFd(fd))
        if (const int error = intercept(FaultFs::Op::Sync)) {
            errno = error;
            return -1;
        }
    return next(fd);
}
int fsync(int fd) { return syncWith("fsync", fd); }
int fdatasync(int fd) { return syncWith("fdatasync", fd); }

int rename(const char *oldpath, const char *newpath) { return renameWith(AT_FDCWD, oldpath, AT_FDCWD, newpath, 0); }
int renameat(int olddirfd, const char *oldpath, int newdirfd, const char *newpath)
{
    return renameWith(olddirfd, oldpath, newdirfd, newpath, 0);
}
int renameat2(int olddirfd, const char *oldpath, int newdirfd, const char *newpath, unsigned flags)
{
    return renameWith(olddirfd, oldpath, newdirfd, newpath, flags);
}

} // extern "C"

namespace FaultFs {

const char *Name(Op op)
{
    // The order must be that of the enumerators in Op.
    static const char *const names[] = {"open", "read", "write", "sync", "rename"};
    return names[int(op)];
}

void Watch(const QString &dir)
{
    Stop();
    // The directory must exist already, as canonicalPath gives an empty string otherwise. Watching
    // is switched on last, so the calls made here are not counted.
    state.dir = QDir(dir).canonicalPath().toStdString();
    state.watching = true;
}

void Stop()
{
    state.watching = false;
    std::memset(state.counts, 0, sizeof state.counts);
    state.failError = 0;
    state.failIndex = 0;
    state.killIndex = 0;
    state.total = 0;
    state.shortReads = false;
}

int Count(Op op) { return state.counts[int(op)]; }
int CountAll() { return state.total; }

// There is one slot: a second call replaces the first, and an error of 0 disarms it.
void FailAt(Op op, int index, int error)
{
    state.failOp = op;
    state.failIndex = index;
    state.failError = error;
}

// The index is compared with the total since Watch, not since this call, so it has to lie above
// the calls already made.
void KillAt(int index) { state.killIndex = index; }
void ShortReads(bool on) { state.shortReads = on; }

} // namespace FaultFs

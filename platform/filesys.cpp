#include "platform/filesys.h"

#include "platform/sysutils.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileSys {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() { if (fd >= 0) ::close(fd); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int release() { int f = fd; fd = -1; return f; }
    int fd;
};

QByteArray encoded(const QString &fileName) { return QFile::encodeName(fileName); }

} // namespace

QByteArray ReadAll(const QString &fileName)
{
    Descriptor file(::open(encoded(fileName).constData(), O_RDONLY | O_CLOEXEC));
    if (file.fd < 0)
        throw CannotOpen(fileName, SystemReason(errno));
    struct stat info {};
    if (::fstat(file.fd, &info) == 0 && S_ISDIR(info.st_mode))
        throw CannotOpen(fileName, SystemReason(EISDIR));
    QByteArray data;
    if (info.st_size > 0)
        data.reserve(qsizetype(info.st_size) + 1);
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw CannotOpen(fileName, SystemReason(errno));
        }
        if (got == 0)
            break;
        data.append(buffer, qsizetype(got));
    }
    return data;
}

static bool writeWhole(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size_t(size));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += put;
        size -= put;
    }
    return true;
}

void WriteAll(const QString &fileName, const QByteArray &data)
{
    const QByteArray target = encoded(fileName);
    QByteArray temporary = target + ".XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.fd < 0)
        throw CannotCreate(fileName, SystemReason(errno));
    // mkostemp makes the file private; give it the mode a newly created file would have, or keep
    // the mode of the file it replaces.
    struct stat old {};
    mode_t mode = 0666;
    if (::stat(target.constData(), &old) == 0)
        mode = old.st_mode & 07777;
    else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    ::fchmod(file.fd, mode);

    const bool written = writeWhole(file.fd, data.constData(), data.size()) && ::fsync(file.fd) == 0;
    const int closed = ::close(file.release());
    if (!written || closed != 0) {
        ::unlink(temporary.constData());
        throw EWriteError(QStringLiteral("Stream write error. \"%1\" was left as it was")
                              .arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath())));
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        throw CannotCreate(fileName, SystemReason(error));
    }
}

bool Exists(const QString &fileName) { return QFileInfo::exists(fileName); }

} // namespace FileSys

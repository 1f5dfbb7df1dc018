#include "platform/filesys.h"

#include "platform/sysutils.h"

#include <QFile>
#include <QSaveFile>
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
    int fd;
};

QByteArray encoded(const QString &fileName) { return QFile::encodeName(fileName); }

// Qt's texts for a file it refuses to replace name no reason of the system's; ask the system.
QString createFailureReason(const QString &fileName, const QSaveFile &file)
{
    const QByteArray path = encoded(fileName);
    if (::access(path.constData(), F_OK) == 0 && ::access(path.constData(), W_OK) != 0)
        return SystemReason(errno);
    if (::access(encoded(QFileInfo(fileName).absolutePath()).constData(), W_OK) != 0)
        return SystemReason(errno);
    return file.errorString();
}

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

void WriteAll(const QString &fileName, const QByteArray &data)
{
    // A directory in the file's place would only fail at the final rename, after the whole write.
    if (QFileInfo(fileName).isDir())
        throw CannotCreate(fileName, SystemReason(EISDIR));
    QSaveFile file(fileName);
    // Unbuffered, so that a failing write is seen here: QSaveFile's commit overlooks a failure
    // of the final flush of its buffer and would put an empty or cut file in the old one's place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw CannotCreate(fileName, createFailureReason(fileName, file));
    // Qt's commit also ignores a failing sync; a file the disk could not take must not replace
    // the old one as if it had.
    const bool written = file.write(data) == data.size() && ::fsync(file.handle()) == 0;
    if (written && file.commit())
        return;
    if (!written || file.error() == QFileDevice::WriteError)
        throw StreamWriteError(fileName);
    throw CannotCreate(fileName, file.errorString());
}

bool Exists(const QString &fileName) { return QFileInfo::exists(fileName); }

} // namespace FileSys

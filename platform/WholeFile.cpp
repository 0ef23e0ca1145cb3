#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An open file descriptor of a temporary file that is removed unless it was put in place.
class TTemporary {
public:
    explicit TTemporary(const QString& path)
    {
        // Hidden, beside the final name, so that the rename stays on one file system.
        const QFileInfo info(path);
        for (int attempt = 0; attempt < 100; ++attempt) {
            name_ = QFile::encodeName(info.dir().filePath(QStringLiteral(".%1.%2").arg(
                info.fileName(), QString::number(QRandomGenerator::global()->generate(), 36))));
            fd_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0 || errno != EEXIST)
                return;
        }
    }
    ~TTemporary()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!placed_)
            ::unlink(name_.constData());
    }
    TTemporary(const TTemporary&) = delete;
    TTemporary& operator=(const TTemporary&) = delete;

    bool Opened() const { return fd_ >= 0; }

    // Every byte written and on the disk, the size read back; false with errno set otherwise.
    bool Write(const QByteArray& bytes)
    {
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.constData() + done, std::size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (n == 0)
                    errno = ENOSPC;
                return false;
            }
            done += n;
        }
        if (::fsync(fd_) != 0)
            return false;
        struct stat written {};
        if (::fstat(fd_, &written) != 0)
            return false;
        if (written.st_size != bytes.size()) {
            errno = EIO;
            return false;
        }
        return true;
    }

    // The old file's permissions kept, as a save in place would.
    void KeepModeOf(const QByteArray& path) const
    {
        struct stat old {};
        if (::stat(path.constData(), &old) == 0)
            ::fchmod(fd_, old.st_mode & 07777);
    }

    // Closed (where some file systems report a failed write) and renamed over path.
    bool PutInPlace(const QByteArray& path)
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 || ::rename(name_.constData(), path.constData()) != 0)
            return false;
        placed_ = true;
        return true;
    }

private:
    QByteArray name_;
    int fd_ = -1;
    bool placed_ = false;
};

}  // namespace

QString WriteFailureReason(int error)
{
    const QString system = qt_error_string(error);
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return QStringLiteral("er is geen toestemming om daar te schrijven (%1)").arg(system);
    case ENOENT:
    case ENOTDIR: return QStringLiteral("die map bestaat niet (%1)").arg(system);
    case ENOSPC:
    case EDQUOT: return QStringLiteral("de schijf is vol (%1)").arg(system);
    case EFBIG: return QStringLiteral("het bestand wordt groter dan toegestaan (%1)").arg(system);
    default: return system;
    }
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    TTemporary file(path);
    if (!file.Opened())
        return WriteFailureReason(errno);
    file.KeepModeOf(target);
    if (!file.Write(bytes) || !file.PutInPlace(target))
        return WriteFailureReason(errno);
    return {};
}

#include "core/SideFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QSaveFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace SideFile {

std::optional<QByteArray> Read(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return f.exists() ? std::nullopt : std::optional<QByteArray>(QByteArray());
    if (f.size() > MostBytes)
        return std::nullopt;
    QByteArray bytes = f.read(MostBytes + 1);
    if (bytes.size() > MostBytes || f.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

namespace {

// The lock on `path`.lock while it lives: a lock of the kernel's, which a program that dies
// lets go at once. The file itself stays: removing it would let two programs hold locks on
// two different files of the same name.
class Lock {
public:
    explicit Lock(const QString& path)
    {
        const QByteArray native = QFile::encodeName(path + QStringLiteral(".lock"));
        fd_ = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0)
            return;
        QDeadlineTimer deadline(WaitMs);
        // Asked often: another program holds it only for the moment of one write.
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
                ::close(fd_);
                fd_ = -1;
                return;
            }
            QThread::usleep(500);
        }
    }
    ~Lock()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace

bool Update(const QString& path, const std::function<QByteArray(const QByteArray&)>& change)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const Lock lock(path);
    if (!lock.held())
        return false;
    const std::optional<QByteArray> now = Read(path);
    if (!now)
        return false;
    const QByteArray changed = change(*now);
    if (changed == *now && QFileInfo::exists(path))
        return true;
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(changed) == changed.size() && f.commit();
}

}  // namespace SideFile

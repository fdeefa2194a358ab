#include "core/SafeWrite.h"

#include "core/SaveFailure.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeWrite {
namespace {

const QString KeptAsItWas = QStringLiteral(": il file è rimasto com'era.");

QString noRoomReason(int error)
{
    const QString folder = QStringLiteral("La cartella non accetta file nuovi, quindi il file va "
                                          "riscritto al suo posto, ");
    if (error == ENOSPC || error == EDQUOT)
        return folder + QStringLiteral("ma sul disco non c'è spazio per il nuovo testo") +
            KeptAsItWas;
    if (error == EFBIG)
        return folder + QStringLiteral("ma il nuovo testo supera la dimensione ammessa") +
            KeptAsItWas;
    return folder + QStringLiteral("ma non si può riservare lo spazio per il nuovo testo") +
        KeptAsItWas;
}

bool writeAll(int fd, qint64 offset, QByteArrayView bytes)
{
    const char* data = bytes.data();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(left), off_t(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        left -= n;
        offset += n;
    }
    return true;
}

// The first `size` bytes of `fd`; false when they cannot all be read.
bool readAll(int fd, qint64 size, QByteArray& out)
{
    out.resize(size);
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out.data() + done, size_t(size - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Which part of the way to `path` refuses a write: its folder missing or closed, or the file
// itself; 0 when neither does.
int refusingPart(const QString& path)
{
    const QFileInfo info(path);
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    struct stat st { };
    if (::stat(folder.constData(), &st) != 0)
        return errno;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    if (::stat(native.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return EISDIR;
        if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0)
            return errno;
    } else if (errno != ENOENT) {
        return errno;
    }
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return errno;
    return 0;
}

// A regular file this program may write, though its folder takes no new file.
bool writableInPlace(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st { };
    return ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

Result Failure(const QString& path, int observed)
{
    int error = observed;
    if (error == 0 || error == EACCES || error == EPERM || error == ENOENT) {
        const int found = refusingPart(path);
        error = found != 0 ? found : (error != 0 ? error : EIO);
    }
    const SaveFailure::Explanation why = SaveFailure::Explain(error);
    return {false, why.reason, why.whatNow, error};
}

int ReserveSpace(int fd, qint64 size)
{
    if (size <= 0)
        return 0;
    return ::posix_fallocate(fd, 0, off_t(size));
}

Result WriteInPlace(const QString& path, const QList<QByteArrayView>& parts, const Reserve& reserve)
{
    qint64 total = 0;
    for (const QByteArrayView part : parts)
        total += part.size();
    const QByteArray native = QFile::encodeName(path);
    // No O_TRUNC: until the space is there, the old text stays. Opened for reading too where
    // allowed: where the file system cannot reserve space itself, the C library does it by
    // reading and writing a byte in each block.
    constexpr int Flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = ::open(native.constData(), O_RDWR | Flags);
    if (fd < 0 && errno == EACCES)
        fd = ::open(native.constData(), O_WRONLY | Flags);
    if (fd < 0)
        return Failure(path, errno);
    struct stat st { };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        return Failure(path, error);
    }
    const qint64 oldSize = st.st_size;
    if (const int error = reserve(fd, total); error != 0) {
        // A reservation that failed half-way may have made the file longer.
        struct stat now { };
        if (::fstat(fd, &now) == 0 && now.st_size != oldSize) {
            [[maybe_unused]] const int cut = ::ftruncate(fd, off_t(oldSize));
        }
        ::close(fd);
        return {false, noRoomReason(error), SaveFailure::Explain(error).whatNow, error};
    }
    // The old text, to put back should the write stop half-way (it needs no new space).
    QByteArray old;
    const bool oldKept = readAll(fd, oldSize, old);
    bool ok = true;
    qint64 offset = 0;
    for (const QByteArrayView part : parts) {
        ok = ok && writeAll(fd, offset, part);
        offset += part.size();
    }
    // A shorter text leaves the end of the old one behind: cut it (this never needs space).
    ok = ok && ::ftruncate(fd, off_t(total)) == 0;
    ok = ok && ::fsync(fd) == 0;
    if (ok) {
        if (::close(fd) == 0)
            return {true, {}, {}, 0};
        return Failure(path, errno);
    }
    const int error = errno;
    const bool restored = oldKept && writeAll(fd, 0, old) && ::ftruncate(fd, off_t(oldSize)) == 0 &&
        ::fsync(fd) == 0;
    ::close(fd);
    Result failed = Failure(path, error);
    failed.reason += restored
        ? QStringLiteral(" La scrittura al suo posto si è interrotta: il file è rimasto com'era.")
        : QStringLiteral(" La scrittura al suo posto si è interrotta: il file potrebbe essere "
                         "incompleto.");
    return failed;
}

Result WriteFile(const QString& path, const QList<QByteArrayView>& parts, const Reserve& reserve)
{
    // A read-only file is not replaced behind its mode. Asked for the effective user, the one
    // who writes.
    const QByteArray native = QFile::encodeName(path);
    struct stat st { };
    if (::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0)
        return Failure(path, errno);
    QSaveFile file(path);
    // The error number is read right after the call that failed; 0 before, so that an old one
    // is not taken for it.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        // The folder takes no new file; the file itself may still be written.
        if (writableInPlace(path))
            return WriteInPlace(path, parts, reserve);
        return Failure(path, error);
    }
    bool ok = true;
    errno = 0;
    for (const QByteArrayView part : parts)
        ok = ok && file.write(part.data(), part.size()) == part.size();
    // Flushed here: a failure while closing would otherwise not stop the commit.
    ok = ok && file.flush();
    ok = ok && file.commit();
    if (ok)
        return {true, {}, {}, 0};
    const int error = errno;
    file.cancelWriting();
    return Failure(path, error);
}

}  // namespace SafeWrite

#include "core/SafeWrite.h"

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

// A regular file this program may write, though its folder takes no new file.
bool writableInPlace(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st { };
    return ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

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
        return {};
    struct stat st { };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {};
    }
    const qint64 oldSize = st.st_size;
    if (const int error = reserve(fd, total); error != 0) {
        // A reservation that failed half-way may have made the file longer.
        struct stat now { };
        if (::fstat(fd, &now) == 0 && now.st_size != oldSize) {
            [[maybe_unused]] const int cut = ::ftruncate(fd, off_t(oldSize));
        }
        ::close(fd);
        return {false, noRoomReason(error)};
    }
    bool ok = true;
    qint64 offset = 0;
    for (const QByteArrayView part : parts) {
        ok = ok && writeAll(fd, offset, part);
        offset += part.size();
    }
    // A shorter text leaves the end of the old one behind: cut it (this never needs space).
    ok = ok && ::ftruncate(fd, off_t(total)) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        return {false,
                QStringLiteral("La scrittura al suo posto si è interrotta: il file "
                               "potrebbe essere incompleto.")};
    return {true, {}};
}

Result WriteFile(const QString& path, const QList<QByteArrayView>& parts, const Reserve& reserve)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // The folder takes no new file; the file itself may still be written.
        if (writableInPlace(path))
            return WriteInPlace(path, parts, reserve);
        return {};
    }
    bool ok = true;
    for (const QByteArrayView part : parts)
        ok = ok && file.write(part.data(), part.size()) == part.size();
    // Flushed here: a failure while closing would otherwise not stop the commit.
    ok = ok && file.flush();
    ok = ok && file.commit();
    if (!ok)
        file.cancelWriting();
    return {ok, {}};
}

}  // namespace SafeWrite

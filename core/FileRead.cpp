/*
 * Reads a file with POSIX calls. The file is opened without blocking, then fstat on the same
 * descriptor checks that it is a regular file within the limit, and at most the size fstat
 * reported is read. A file that grows while it is read is therefore cut at its opening size.
 */
#include "core/FileRead.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Status = FileReadResult::Status;

FileReadResult failure(Status status, int error = 0)
{
    FileReadResult r;
    r.status = status;
    r.error = error;
    return r;
}

// Reads up to `wanted` bytes; a file that shrank gives what is there.
bool readUpTo(int fd, qint64 wanted, QByteArray& out)
{
    // The buffer is sized once to the expected length and then truncated to what was read, so a
    // file that shrank yields fewer bytes rather than an error.
    out.resize(wanted);
    qint64 done = 0;
    while (done < wanted) {
        const ssize_t n = ::read(fd, out.data() + done, static_cast<size_t>(wanted - done));
        // A read interrupted by a signal is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += n;
    }
    out.truncate(done);
    return true;
}

}  // namespace

FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes, bool truncate)
{
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking, so that opening a pipe with no writer returns at once.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failure(errno == ENOENT ? Status::Missing : Status::Failed, errno);
    struct stat st { };
    FileReadResult r;
    // fstat works on the open descriptor rather than on the name, so the checks apply to the very
    // file that is read.
    if (::fstat(fd, &st) != 0) {
        r = failure(Status::Failed, errno);
    } else if (!S_ISREG(st.st_mode)) {
        r = failure(Status::NotRegular);
    } else if (st.st_size > maxBytes && !truncate) {
        r = failure(Status::TooLarge);
        r.size = st.st_size;
    } else {
        r.size = st.st_size;
        // When truncate is set, only the first maxBytes are read, while size still holds the full
        // size.
        const qint64 wanted = std::min<qint64>(st.st_size, maxBytes);
        r.status = readUpTo(fd, wanted, r.bytes) ? Status::Ok : Status::Failed;
        if (r.status == Status::Failed) {
            // errno is copied right after readUpTo fails, before close can change it.
            r.error = errno;
            r.bytes.clear();
        }
    }
    ::close(fd);
    return r;
}

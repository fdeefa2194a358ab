#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>

// Writing a whole file so that a failure never leaves it torn.
namespace SafeWrite {

struct Result {
    bool ok = false;
    // Why the file was not written and what the author can do, in Italian; "" when written.
    QString reason;
    QString whatNow;
    int error = 0;  // the system's error number behind a failure
};

// The failure of writing `path` with error number `observed` (0 when the system gave none):
// where the number says little (a permission, a missing name), the file and its folder are
// looked at to tell which of them refuses.
Result Failure(const QString& path, int observed);

// Makes sure the first `size` bytes of the open file `fd` have disk space: 0, or the error
// number. The real one is posix_fallocate; tests put in a failing one.
using Reserve = std::function<int(int fd, qint64 size)>;
int ReserveSpace(int fd, qint64 size);

// Writes `parts`, one after the other, as the whole content of `path`: a new file beside the
// old one, renamed over it when complete, so that a full disk or a crash leaves the old file
// whole. A writable file in a folder that takes no new file is written in place, and only
// once the whole new text has its space on the disk; when the space cannot be had the file is
// left as it was.
Result WriteFile(const QString& path, const QList<QByteArrayView>& parts,
                 const Reserve& reserve = ReserveSpace);

// The in-place write alone: reserves the space of the whole text, then writes it over the old
// one from the start and cuts what is left of a longer old text. Never empties the file first;
// a write that stops half-way puts the old text back.
Result WriteInPlace(const QString& path, const QList<QByteArrayView>& parts,
                    const Reserve& reserve = ReserveSpace);

}  // namespace SafeWrite

#include "files/Recovery.h"

#include "core/FileRead.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <optional>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Recovery {
namespace {

constexpr char Magic[] = "ZENFO-RECOVERY 1\n";
constexpr char DocumentMagic[] = "ZENFO-DOCUMENT 1\n";
// A lock file is a line or two: anything longer is not ours.
constexpr qint64 MostRecordBytes = 64 * 1024;
constexpr char CopySuffix[] = ".recovery";
constexpr char LockSuffix[] = ".lock";

QString& overrideFolder()
{
    static QString folder;
    return folder;
}

QString lockPathOf(const QString& copyPath)
{
    QString lock = copyPath;
    lock.chop(int(qstrlen(CopySuffix)));
    return lock + QLatin1String(LockSuffix);
}

// Whether `path` still names the file open as `fd`.
bool stillNamed(int fd, const QByteArray& path)
{
    struct stat open { };
    struct stat named { };
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 &&
        open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

enum class Wait { No, Yes };

// Takes the lock of `fd`; with Wait::Yes, waits while another program looks into the file.
bool lockFile(int fd, Wait wait)
{
    for (;;) {
        if (::flock(fd, wait == Wait::Yes ? LOCK_EX : LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// Opens (creating) a lock file and takes its lock, without waiting unless told to; -1 when
// another program holds it. A lock file left by a program that is gone may be removed by
// another program while we open it: a lock on the removed file would guard nothing, so the name
// is checked after locking and the new file taken.
int takeLock(const QString& path, Wait wait = Wait::No)
{
    const QByteArray native = QFile::encodeName(path);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0)
            return -1;
        if (!lockFile(fd, wait)) {
            ::close(fd);
            return -1;
        }
        if (stillNamed(fd, native))
            return fd;
        ::close(fd);
    }
    return -1;
}

// Removes the lock file held as `fd` and lets the lock go. Removed while still held, so that no
// other program can hold the same file meanwhile.
void dropLockFile(int fd, const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (stillNamed(fd, native))
        ::unlink(native.constData());
    ::close(fd);
}

// What the lock file at `path` records, when a running program holds it; "" otherwise. Looks
// without taking the lock for more than a moment and without creating anything.
std::optional<QString> documentOfRunningProgram(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        // Free: its program is gone.
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes(MostRecordBytes, Qt::Uninitialized);
    const ssize_t n = ::pread(fd, bytes.data(), size_t(bytes.size()), 0);
    ::close(fd);
    if (n <= 0)
        return std::nullopt;
    bytes.truncate(n);
    return DocumentOfRecord(bytes);
}

// Whether two names lead to the same file; a name not on the disk is compared as a path.
bool sameFile(const QString& a, const QString& b)
{
    struct stat sa { };
    struct stat sb { };
    if (::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
        ::stat(QFile::encodeName(b).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
        QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

}  // namespace

QString folder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/zenfo-editor/recovery");
}

void setFolderOverride(const QString& folder)
{
    overrideFolder() = folder;
}

QByteArray Serialize(const QString& fileName, const DocumentEncoding& encoding,
                     const QByteArray& text)
{
    QByteArray out(Magic);
    out += QUrl::toPercentEncoding(fileName) + '\n';
    out += encoding.utf8 ? (encoding.bom ? "utf8-bom\n" : "utf8\n") : "windows-1252\n";
    out += text;
    return out;
}

bool Parse(const QByteArray& bytes, Copy& copy)
{
    if (!bytes.startsWith(Magic))
        return false;
    const qsizetype nameStart = qstrlen(Magic);
    const qsizetype nameEnd = bytes.indexOf('\n', nameStart);
    const qsizetype encEnd = nameEnd < 0 ? -1 : bytes.indexOf('\n', nameEnd + 1);
    if (encEnd < 0)
        return false;
    const QByteArray encoding = bytes.mid(nameEnd + 1, encEnd - nameEnd - 1);
    if (encoding == "utf8-bom")
        copy.encoding = {true, true};
    else if (encoding == "utf8")
        copy.encoding = {true, false};
    else if (encoding == "windows-1252")
        copy.encoding = {};
    else
        return false;
    copy.fileName = QString::fromUtf8(
        QByteArray::fromPercentEncoding(bytes.mid(nameStart, nameEnd - nameStart)));
    copy.text = bytes.mid(encEnd + 1);
    return true;
}

QList<Copy> Orphans()
{
    QList<Copy> copies;
    const QDir dir(folder());
    const QFileInfoList entries = dir.entryInfoList(
        {QStringLiteral("*") + QLatin1String(CopySuffix)}, QDir::Files, QDir::Time);
    for (const QFileInfo& entry : entries) {
        const int fd = takeLock(lockPathOf(entry.filePath()));
        if (fd < 0)
            continue;  // its program is running
        ::close(fd);
        // Recovery copies are documents: the same bound as opening a document.
        const FileReadResult r = ReadRegularFile(entry.filePath(), qint64(2) << 30);
        Copy copy;
        copy.path = entry.filePath();
        if (r.status != FileReadResult::Status::Ok)
            continue;
        if (Parse(r.bytes, copy))
            copies.append(copy);
        else
            Remove(copy);  // not a copy this program wrote: nothing to offer, ever
    }
    return copies;
}

void RemoveStaleLocks()
{
    const QDir dir(folder());
    const QStringList locks = dir.entryList({QStringLiteral("*") + QLatin1String(LockSuffix)},
                                            QDir::Files);
    for (const QString& name : locks) {
        const QString path = dir.filePath(name);
        // A lock held is a running program's; the others have nobody to guard.
        const int fd = takeLock(path);
        if (fd >= 0)
            dropLockFile(fd, path);
    }
}

QByteArray DocumentRecord(const QString& fileName)
{
    return QByteArray(DocumentMagic) + QUrl::toPercentEncoding(fileName) + '\n';
}

QString DocumentOfRecord(const QByteArray& bytes)
{
    if (!bytes.startsWith(DocumentMagic))
        return {};
    const qsizetype start = qstrlen(DocumentMagic);
    const qsizetype end = bytes.indexOf('\n', start);
    if (end < 0)
        return {};  // caught half-written
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes.mid(start, end - start)));
}

bool OpenInAnotherProgram(const QString& fileName, const QString& ownLock)
{
    if (fileName.isEmpty())
        return false;
    const QDir dir(folder());
    const QStringList locks = dir.entryList({QStringLiteral("*") + QLatin1String(LockSuffix)},
                                            QDir::Files);
    for (const QString& name : locks) {
        const QString path = dir.filePath(name);
        if (path == ownLock)
            continue;
        const std::optional<QString> open = documentOfRunningProgram(path);
        if (open && !open->isEmpty() && sameFile(*open, fileName))
            return true;
    }
    return false;
}

void Remove(const Copy& copy)
{
    QFile::remove(copy.path);
    QFile::remove(lockPathOf(copy.path));
}

Claim::Claim(const Copy& copy)
    : lockPath_(lockPathOf(copy.path))
    , fd_(takeLock(lockPath_))
{
    // The document its program had open is open nowhere now.
    if (fd_ >= 0) {
        [[maybe_unused]] const int cut = ::ftruncate(fd_, 0);
    }
}

Claim::~Claim()
{
    // A copy kept for later needs no lock file until someone offers it again.
    if (fd_ >= 0)
        dropLockFile(fd_, lockPath_);
}

Session::Session()
{
    QDir().mkpath(folder());
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    copyPath_ = QDir(folder()).filePath(id + QLatin1String(CopySuffix));
    lockPath_ = lockPathOf(copyPath_);
    // The name is new: only a program looking into it for a moment can hold it.
    lockFd_ = takeLock(lockPath_, Wait::Yes);
}

Session::~Session()
{
    QMutexLocker lock(&mutex_);
    if (abandoned_)
        return;
    QFile::remove(copyPath_);
    QFile::remove(lockPath_);
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

quint64 Session::nextGeneration()
{
    return ++generation_;
}

bool Session::write(quint64 generation, const QByteArray& bytes)
{
    QMutexLocker lock(&mutex_);
    if (generation != generation_ || abandoned_ || lockFd_ < 0)
        return false;
    QSaveFile file(copyPath_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void Session::setDocument(const QString& fileName)
{
    QMutexLocker lock(&mutex_);
    if (lockFd_ < 0 || abandoned_)
        return;
    // Written over the old record, then cut: a reader reads up to the first line end, so it
    // never takes a mix of the two for a name.
    const QByteArray record = DocumentRecord(fileName);
    if (::pwrite(lockFd_, record.constData(), size_t(record.size()), 0) == record.size()) {
        [[maybe_unused]] const int cut = ::ftruncate(lockFd_, off_t(record.size()));
    }
}

bool Session::openElsewhere(const QString& fileName) const
{
    return OpenInAnotherProgram(fileName, lockPath_);
}

void Session::discard()
{
    QMutexLocker lock(&mutex_);
    ++generation_;
    QFile::remove(copyPath_);
}

void Session::abandon()
{
    QMutexLocker lock(&mutex_);
    abandoned_ = true;
    if (lockFd_ >= 0)
        ::close(lockFd_);
    lockFd_ = -1;
}

}  // namespace Recovery

#pragma once

#include "core/DocumentEncoding.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <atomic>

// Recovery copies of unsaved work, one per running program, in the user's state folder
// (~/.local/state/zenfo-editor/recovery). Each program holds a lock on its own copy while it
// runs; the kernel drops the lock when the program dies, however it dies, so a copy whose lock
// is free belongs to a program that crashed. The lock file also names the document the
// program has open, so that another program can tell.
namespace Recovery {

// What a copy holds: the document's text as the editor keeps it (UTF-8), the file it belonged
// to ("" for a new document) and how that file was encoded.
struct Copy {
    QString path;  // the copy itself
    QString fileName;
    DocumentEncoding encoding;
    QByteArray text;
};

QString folder();
void setFolderOverride(const QString& folder);

// The bytes of a copy and back; false for anything that is not a copy.
QByteArray Serialize(const QString& fileName, const DocumentEncoding& encoding,
                     const QByteArray& text);
bool Parse(const QByteArray& bytes, Copy& copy);

// The copies left behind by programs no longer running, newest first.
QList<Copy> Orphans();
// Deletes a copy left behind (and its lock).
void Remove(const Copy& copy);
// Removes the lock files no running program holds: those of programs that ended without their
// normal end, whether or not they left a copy.
void RemoveStaleLocks();

// The bytes of a lock file naming document `fileName` ("" for a new one) and back; "" for
// anything else.
QByteArray DocumentRecord(const QString& fileName);
QString DocumentOfRecord(const QByteArray& bytes);
// Whether a running program other than the one holding `ownLock` has `fileName` open (the same
// file under any name that leads to it).
bool OpenInAnotherProgram(const QString& fileName, const QString& ownLock);

// Holds the lock of a copy left behind while it is offered, so that two programs started
// together never offer the same copy. The lock file goes with the claim.
class Claim {
public:
    explicit Claim(const Copy& copy);
    ~Claim();
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    QString lockPath_;
    int fd_ = -1;
};

// This program's copy. Writing may happen on another thread; every member is thread-safe.
class Session {
public:
    Session();
    // A normal end: the copy goes.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Marks a new state of the document; a write of an older state is then dropped. Never
    // waits for a write in progress.
    quint64 nextGeneration();
    // Writes the copy atomically, unless the document has moved on since `generation`.
    bool write(quint64 generation, const QByteArray& bytes);
    // The document has no unsaved work: the copy goes, and writes still running are dropped.
    void discard();
    QString copyPath() const { return copyPath_; }

    // Records in the lock file that this program has `fileName` open ("" for a new document).
    void setDocument(const QString& fileName);
    // Whether another running program has `fileName` open.
    bool openElsewhere(const QString& fileName) const;
    QString lockPath() const { return lockPath_; }

    // For tests: ends like a crash, leaving the copy and freeing the lock.
    void abandon();

private:
    mutable QMutex mutex_;
    QString copyPath_;
    QString lockPath_;
    int lockFd_ = -1;
    std::atomic<quint64> generation_ = 0;  // lock-free: the editor never waits on a write
    bool abandoned_ = false;
};

}  // namespace Recovery

#pragma once

#include <QByteArray>
#include <QString>

// Reading a file without ever blocking or running out of memory: only a regular file is read
// (a pipe, socket or device is refused before anything waits on it), and never more than the
// size it had when it was opened.
struct FileReadResult {
    enum class Status {
        Ok,
        Missing,     // no such name
        NotRegular,  // a pipe, socket, device or folder
        TooLarge,    // larger than the caller can hold
        Failed,      // could not be opened or read
    };
    Status status = Status::Failed;
    QByteArray bytes;
    qint64 size = 0;  // the file's size when it was opened
    int error = 0;    // errno of a failure
};

// Reads `path`. A file over `maxBytes` is refused as TooLarge, or, when `truncate` is set, only
// its first `maxBytes` are read.
FileReadResult ReadRegularFile(const QString& path, qint64 maxBytes, bool truncate = false);

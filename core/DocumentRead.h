#pragma once

#include <QByteArray>
#include <QString>

// A document file read as opening and reloading read it: only a regular file, at most
// MaxDocumentBytes, never past the size it had when it was opened, and nothing ever waits on
// a pipe or a device.
struct DocumentRead {
    enum class Status {
        Ok,       // `bytes` are the file
        Missing,  // no file by that name: a new, empty document may carry it
        Refused,  // `error` says why, naming the path
    };
    Status status = Status::Refused;
    QByteArray bytes;
    QString error;  // the whole message, "Errore nell'apertura del file: " first
};

DocumentRead ReadDocumentFile(const QString& path);

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QIODevice;

// What the editor knows of a document's file: enough to tell whether another program changed
// it. A new modification time alone (a "touch") is no change: the content hash decides.
struct FileFingerprint {
    bool exists = false;
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash;

    // Reads the file's state and content hash now.
    static FileFingerprint of(const QString& path);
    // Size and time only; the hash stays empty.
    static FileFingerprint stat(const QString& path);
    // The hash of the file's content; empty when it cannot be read.
    static QByteArray contentHash(const QString& path);
    // The same hash of at most `most` bytes read from `device`.
    static QByteArray hashOf(QIODevice& device, qint64 most);
};

// True when the file at `path` is not the one `known` describes. `now` (if given) receives
// its present state, with the hash when one had to be computed.
bool ChangedOnDisk(const FileFingerprint& known, const QString& path,
                   FileFingerprint* now = nullptr);

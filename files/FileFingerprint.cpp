/*
 * Builds file fingerprints from existence, size, modification time and a content hash, and
 * compares them. stat() reads metadata only. The hash is computed only when of() asks for it, or
 * when ChangedOnDisk finds the same existence and size but a different time.
 */
#include "files/FileFingerprint.h"

#include <QHash>
#include <QFile>
#include <QFileInfo>

QByteArray FileFingerprint::hashOf(QIODevice& device, qint64 most)
{
    // A fast non-cryptographic hash, chained over pieces: this tells a change by another
    // program, it guards against no one. Read up to the size seen, so a growing file cannot
    // hold us.
    size_t hash = 0x5A1;
    qint64 left = most;
    while (left > 0) {
        const QByteArray piece = device.read(qMin<qint64>(left, 1 << 20));
        if (piece.isEmpty())
            break;
        hash = qHashBits(piece.constData(), size_t(piece.size()), hash);
        left -= piece.size();
    }
    // The hash in hex is joined with the number of bytes actually read, so a file that ended
    // before `most` gives a different fingerprint from one read in full.
    return QByteArray::number(qulonglong(hash), 16) + '/' + QByteArray::number(most - left);
}

FileFingerprint FileFingerprint::stat(const QString& path)
{
    const QFileInfo info(path);
    FileFingerprint f;
    f.exists = info.isFile();
    if (f.exists) {
        f.size = info.size();
        f.modified = info.lastModified();
    }
    return f;
}

QByteArray FileFingerprint::contentHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return hashOf(file, file.size());
}

FileFingerprint FileFingerprint::of(const QString& path)
{
    FileFingerprint f = stat(path);
    if (f.exists)
        f.hash = contentHash(path);
    return f;
}

bool ChangedOnDisk(const FileFingerprint& known, const QString& path, FileFingerprint* now)
{
    FileFingerprint seen = FileFingerprint::stat(path);
    // A change in existence or size decides at once, without reading the file.
    bool changed = seen.exists != known.exists || seen.size != known.size;
    if (!changed && seen.exists && seen.modified != known.modified) {
        seen.hash = FileFingerprint::contentHash(path);
        changed = seen.hash != known.hash;
    } else if (!changed) {
        // When stat alone shows no change, the known hash is carried over so that `now` stays
        // complete.
        seen.hash = known.hash;
    }
    if (now)
        *now = seen;
    return changed;
}

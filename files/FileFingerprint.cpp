#include "files/FileFingerprint.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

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
    QCryptographicHash hash(QCryptographicHash::Md5);
    // Read by pieces up to the size seen, so a file that grows while read cannot hold us.
    qint64 left = file.size();
    while (left > 0) {
        const QByteArray piece = file.read(qMin<qint64>(left, 1 << 20));
        if (piece.isEmpty())
            break;
        hash.addData(piece);
        left -= piece.size();
    }
    return hash.result();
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
    bool changed = seen.exists != known.exists || seen.size != known.size;
    if (!changed && seen.exists && seen.modified != known.modified) {
        seen.hash = FileFingerprint::contentHash(path);
        changed = seen.hash != known.hash;
    } else if (!changed) {
        seen.hash = known.hash;
    }
    if (now)
        *now = seen;
    return changed;
}

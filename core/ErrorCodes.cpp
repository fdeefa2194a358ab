/*
 * Turns failed file operations into the classic error numbers declared in the header and gives
 * each number its Italian text. fromFile trusts the QFileDevice error where it names the cause,
 * and otherwise looks at the path on disk.
 */
#include "core/ErrorCodes.h"

#include <QDir>
#include <QFileInfo>

namespace ErrorCodes {

QString description(int number)
{
    switch (number) {
    case FileNotFound:
        return QStringLiteral("Impossibile trovare il file");
    case DeviceIo:
        return QStringLiteral("Errore di I/O della periferica");
    case DiskFull:
        return QStringLiteral("Disco pieno");
    case PermissionDenied:
        return QStringLiteral("Autorizzazione negata");
    case PathFileAccess:
        return QStringLiteral("Errore di accesso al percorso/file");
    case PathNotFound:
        return QStringLiteral("Impossibile trovare il percorso");
    default:
        return QStringLiteral("Errore definito dall'applicazione o dall'oggetto");
    }
}

int fromFile(const QFileDevice& file)
{
    const QFileInfo info(file.fileName());
    // Only these error kinds name the cause directly; for any other kind the file system is
    // examined below.
    switch (file.error()) {
    case QFileDevice::ReadError:
    case QFileDevice::WriteError:
        return DeviceIo;
    case QFileDevice::ResourceError:
        return DiskFull;
    case QFileDevice::PermissionsError:
        return PermissionDenied;
    default:
        break;
    }
    // The order matters: a missing folder gives 76 before a missing file could give 53, so
    // "/no/such/dir/a.txt" is 76.
    if (!info.dir().exists())
        return PathNotFound;
    if (!info.exists())
        return FileNotFound;
    // A folder in place of the file counts as a permission failure (70), like an unreadable file.
    if ((info.isFile() && !info.isReadable()) || info.isDir())
        return PermissionDenied;
    return PathFileAccess;
}

}  // namespace ErrorCodes

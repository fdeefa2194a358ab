#include "core/DocumentRead.h"

#include "core/FileRead.h"
#include "core/DocumentCodec.h"
#include "core/FileNames.h"

#include <QFileInfo>
#include <utility>

namespace {

QString megabytes(qint64 bytes)
{
    return QString::number((bytes + (1 << 20) - 1) >> 20);
}

DocumentRead refused(const QString& path, const QString& reason = {})
{
    DocumentRead r;
    r.status = DocumentRead::Status::Refused;
    r.error = FileNames::OpenErrorText(path);
    if (!reason.isEmpty())
        r.error += QStringLiteral("\r\n") + reason;
    return r;
}

}  // namespace

DocumentRead ReadDocumentFile(const QString& path)
{
    FileReadResult file = ReadRegularFile(path, MaxDocumentBytes);
    using Status = FileReadResult::Status;
    switch (file.status) {
    case Status::Ok: {
        DocumentRead r;
        r.status = DocumentRead::Status::Ok;
        r.bytes = std::move(file.bytes);
        return r;
    }
    case Status::Missing:
        // A name the system gave us with a byte that is not UTF-8 comes back with U+FFFD in its
        // place: the file is there under a name we cannot write back, and a new empty document
        // under the mended name would be saved as a second file.
        if (path.contains(QChar::ReplacementCharacter))
            return refused(path,
                           QStringLiteral("Il nome del file contiene caratteri non validi (qui "
                                          "\"%1\"): rinominare il file per aprirlo.")
                               .arg(QChar(QChar::ReplacementCharacter)));
        if (QFileInfo(path).isSymLink())
            return refused(path);
        return {DocumentRead::Status::Missing, {}, {}};
    case Status::NotRegular:
        if (QFileInfo(path).isDir())
            return refused(path, QStringLiteral("È una cartella, non un file."));
        return refused(
            path, QStringLiteral("Non è un file normale: è un dispositivo, una pipe o un socket."));
    case Status::TooLarge:
        return refused(
            path,
            QStringLiteral("Il file è troppo grande per l'editor: %1 MB, al massimo %2 MB.")
                .arg(megabytes(file.size), megabytes(MaxDocumentBytes)));
    case Status::Failed:
        break;
    }
    return refused(path);
}

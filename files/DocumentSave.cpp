/*
 * Does the save's work without the editor: it encodes the job's bytes, writes them with SafeWrite,
 * gives the file back to its old owner and fingerprints the result. The file also builds the text
 * of a failed save, and on glibc it returns freed heap memory to the system.
 */
#include "files/DocumentSave.h"

#include "core/DocumentCodec.h"
#include "core/FileNames.h"
#include "core/FileOwner.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

DocumentSaveOutcome WriteDocument(const DocumentSaveJob& job)
{
    // The byte order mark is written only for UTF-8 with the bom flag set.
    const QByteArrayView mark = job.encoding.utf8 && job.encoding.bom
        ? QByteArrayView("\xEF\xBB\xBF")
        : QByteArrayView();
    QByteArray encoded;
    QByteArrayView body = job.utf8;
    LineEnd end = job.end;
    // Text that is not valid UTF-8 is decoded into a QString and encoded again by EncodeDocument.
    // Its final line break then follows the line end that dominates the re-encoded body, not the
    // job's.
    if (!IsValidUtf8(job.utf8.constData(), job.utf8.size())) {
        // Read as the editor shows it, then written as any other text.
        encoded = EncodeDocument(QString::fromUtf8(job.utf8), {job.encoding.utf8, false});
        body = encoded;
        end = DominantLineEnd(body);
    } else if (!job.encoding.utf8) {
        // Valid UTF-8 bound for the single-byte encoding is converted directly to Windows-1252.
        encoded = Utf8ToWindows1252(job.utf8);
        body = encoded;
    }
    DocumentSaveOutcome outcome;
    // The owner is read before writing, because the write replaces the file.
    const FileOwner owner = FileOwner::of(job.path);
    outcome.written = SafeWrite::WriteFile(job.path, {mark, body, FinalLineBreak(body, end)});
    if (outcome.written.ok) {
        // The new file is the saver's; give it back to the old one's owner and group.
        owner.restore(job.path);
        outcome.fingerprint = FileFingerprint::of(job.path);
    }
    return outcome;
}

QString SaveFailureMessage(const QString& path, const SafeWrite::Result& written)
{
    QString message = FileNames::SaveErrorText(path);
    // The reason and what-now lines are each added on a line of their own, and only when they are
    // not empty.
    for (const QString& line : {written.reason, written.whatNow}) {
        if (!line.isEmpty())
            message += QStringLiteral("\r\n") + line;
    }
    return message;
}

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

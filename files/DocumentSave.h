#pragma once

#include "core/DocumentEncoding.h"
#include "core/LineEnd.h"
#include "core/SafeWrite.h"
#include "files/FileFingerprint.h"

#include <QByteArray>
#include <QString>

// A save of the document as a piece of work that needs nothing of the editor: the page's
// UTF-8 as the editor held it when "Salva" was given, encoded, written and fingerprinted on
// any thread.
struct DocumentSaveJob {
    QString path;
    QByteArray utf8;  // the editor's text; not always valid UTF-8 (a stray byte pasted in)
    DocumentEncoding encoding;
    LineEnd end = LineEnd::CrLf;  // the final line break a valid text gets
};

struct DocumentSaveOutcome {
    SafeWrite::Result written;
    // The file as written, for telling later changes by other programs; empty on failure.
    FileFingerprint fingerprint;
};

// Encodes the job's text as its encoding says (the byte order mark kept, one final line
// break), writes it safely over `path`, gives the file back to its old owner and takes its
// fingerprint.
DocumentSaveOutcome WriteDocument(const DocumentSaveJob& job);

// The message of a failed save: "Errore nel salvataggio del file:" with the path, then the
// reason and what the author can do, each on a line of its own.
QString SaveFailureMessage(const QString& path, const SafeWrite::Result& written);

// Gives the system back the memory freed by the copies a whole page passes through on opening
// and saving: the allocator otherwise keeps blocks of that size for reuse, resident.
void ReturnFreedMemory();

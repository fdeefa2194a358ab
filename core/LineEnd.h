#pragma once

#include <QByteArrayView>
#include <QString>

// The form of a document's line breaks. New lines the author types and the final line break a
// save adds follow the document, so a page converted to LF stays LF.
enum class LineEnd { CrLf, Lf, Cr };

// The form most line breaks of `text` (UTF-8 or single-byte) have; CR LF, the form of a new
// page, for a text without any and when CR LF ties with another form. One pass.
LineEnd DominantLineEnd(QByteArrayView text);

QByteArrayView LineEndBytes(LineEnd end);

// The line break a saved text still needs at its end: none for an empty text or one that
// already ends with a line break, so a page opened and saved without an edit stays the same.
QByteArrayView FinalLineBreak(QByteArrayView text, LineEnd end);

// Clipboard text as the document holds it: every line break (LF, CR or CR LF) becomes CR LF.
QString ClipboardLineEnds(const QString& text);

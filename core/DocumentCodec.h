#pragma once

#include "core/DocumentEncoding.h"

#include <QByteArray>
#include <QString>

// The largest document file the editor opens. The editor component holds at most 2 GiB of
// UTF-8 text, and a Windows-1252 byte takes up to three bytes of UTF-8.
constexpr qint64 MaxDocumentBytes = qint64(512) << 20;

struct DecodedDocument {
    QString text;
    DocumentEncoding encoding;
};

// The text of a document file. A file that starts with the UTF-8 byte order mark and is valid
// UTF-8 after it, or that is valid UTF-8 with at least one multi-byte sequence, is read as UTF-8
// (the mark is not part of the text). Anything else is Windows-1252, one character per byte:
// every byte 0x00-0xFF comes back unchanged when written again, the five bytes that
// Windows-1252 leaves undefined included (they become U+0081, U+008D, U+008F, U+0090, U+009D).
// Line ends are never touched.
DecodedDocument DecodeDocument(const QByteArray& bytes);

// The same reading as DecodeDocument, straight to the UTF-8 the editor holds: equal to
// DecodeDocument(bytes).text.toUtf8(), without the decoded text in between (a large page is
// then held twice, not three times, while it is opened). A UTF-8 file's bytes are used as they
// are.
struct EditorBytes {
    QByteArray utf8;
    DocumentEncoding encoding;
};
EditorBytes DecodeDocumentForEditor(QByteArray bytes);

// The Windows-1252 file bytes of text the editor holds as valid UTF-8: equal to
// EncodeDocument(QString::fromUtf8(utf8), {}), without the decoded text in between.
QByteArray Utf8ToWindows1252(QByteArrayView utf8);

// The bytes of `text` in `encoding`. A character the encoding cannot hold is written as an
// HTML numeric reference ("&#8364;") with its code point, never dropped or replaced by "?".
QByteArray EncodeDocument(const QString& text, const DocumentEncoding& encoding);

// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF); `multiByte` tells whether it held any character beyond ASCII.
bool IsValidUtf8(const char* data, qsizetype size, bool* multiByte = nullptr);

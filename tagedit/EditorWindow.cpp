/*
 * Builds a window of the editor's text around a byte position. It widens the byte range to whole
 * UTF-8 characters and fetches text and style bytes together. It then decodes the text and marks
 * as skipped each character whose style is a string, comment, declaration or script, on top of
 * what ClassifyMarkup finds. bytes_ keeps each character's byte offset, so indexOf and bytePos
 * convert between editor bytes and window characters.
 */
#include "tagedit/EditorWindow.h"

#include "core/TagMatching.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace {

// The Scintilla range structure of the styled-text message.
struct StyledRange {
    long cpMin;
    long cpMax;
    char* text;
};

bool isContinuation(char byte)
{
    // UTF-8 continuation bytes are 10xxxxxx; an edge on one lies inside a character.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Colouring styles whose characters never count as markup: quoted values, comments, SGML
// declarations, CDATA and every embedded script language.
bool skippedStyle(unsigned char style)
{
    switch (style) {
    case QsciLexerHTML::HTMLDoubleQuotedString:
    case QsciLexerHTML::HTMLSingleQuotedString:
    case QsciLexerHTML::HTMLComment:
    case QsciLexerHTML::CDATA:
    case QsciLexerHTML::ASPXCComment:
        return true;
    default:
        return (style >= QsciLexerHTML::SGMLDefault && style <= QsciLexerHTML::SGMLBlockDefault) ||
            style >= QsciLexerHTML::JavaScriptStart;
    }
}

}  // namespace

EditorWindow::EditorWindow(QsciScintilla& editor, long around, long radius)
{
    const long length = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    long from = std::max(0L, around - radius);
    long to = std::min(length, around + radius);
    // The start moves back and the end forward until neither is inside a multi-byte character, so
    // decoding sees whole characters.
    while (from > 0 &&
           isContinuation(char(editor.SendScintilla(QsciScintilla::SCI_GETCHARAT, from))))
        --from;
    while (to < length &&
           isContinuation(char(editor.SendScintilla(QsciScintilla::SCI_GETCHARAT, to))))
        ++to;
    first_ = from;
    // The styled-text message writes a character byte and a style byte for each position, then two
    // zero bytes.
    QByteArray styled(2 * (to - from) + 2, '\0');
    StyledRange range{from, to, styled.data()};
    editor.SendScintilla(QsciScintilla::SCI_GETSTYLEDTEXT, 0UL, &range);

    QByteArray bytes(to - from, '\0');
    for (long i = 0; i < to - from; ++i)
        bytes[qsizetype(i)] = styled[qsizetype(2 * i)];
    text_ = QString::fromUtf8(bytes);
    kinds_ = ClassifyMarkup(text_);
    bytes_.reserve(size_t(text_.size()) + 1);
    long b = 0;
    for (qsizetype i = 0; i < text_.size(); ++i) {
        bytes_.push_back(int(b));
        // A character takes the style of its first byte, at offset 2b + 1.
        if (skippedStyle(static_cast<unsigned char>(styled[qsizetype(2 * b + 1)])))
            kinds_[i] = SkippedChar;
        const QChar c = text_[i];
        // A character beyond the BMP is two UTF-16 units but four UTF-8 bytes: the high half
        // records the start, and the low half adds all four.
        if (c.isHighSurrogate())
            continue;  // the low half moves on by the four bytes
        // "é" (U+00E9) moves on 2 bytes, "€" (U+20AC) 3.
        b += c.isLowSurrogate() ? 4 : c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
    }
    // The last entry is the window's byte length, so bytePos(text().size()) is the window's end.
    bytes_.push_back(int(b));
}

qsizetype EditorWindow::indexOf(long bytePos) const
{
    const int offset = int(bytePos - first_);
    // lower_bound gives the first character starting at or after the position, so a byte inside a
    // character maps to the next one.
    return std::lower_bound(bytes_.begin(), bytes_.end(), offset) - bytes_.begin();
}

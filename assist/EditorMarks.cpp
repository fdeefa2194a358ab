/*
 * Supports the assistants' squiggles and margin marks on a QScintilla editor, in its byte
 * positions. A one-time setup defines three indicators and two circle markers; the other helpers
 * read a clamped slice of text, map UTF-16 character offsets to UTF-8 bytes, find the byte ranges
 * drawn on screen, and turn a 1-based line and column into a caret position.
 */
#include "assist/EditorMarks.h"

#include "kit/EditorOps.h"

#include <Qsci/qsciscintilla.h>
#include <QWidget>

namespace EditorMarks {

namespace {
using S = QsciScintilla;

void defineIndicator(S* e, int number, long style, const QColor& colour)
{
    e->SendScintilla(S::SCI_INDICSETSTYLE, number, style);
    e->SendScintilla(S::SCI_INDICSETFORE, number, colour);
    // Indicators are drawn beneath the text rather than over it.
    e->SendScintilla(S::SCI_INDICSETUNDER, number, 1L);
}
}  // namespace

void prepare(QsciScintilla* e)
{
    // The dynamic property makes repeat calls return here.
    if (e->property("assistMarks").toBool())
        return;
    e->setProperty("assistMarks", true);
    defineIndicator(e, SpellIndicator, S::INDIC_SQUIGGLE, QColor(0xD0, 0x10, 0x10));
    defineIndicator(e, ProblemIndicator, S::INDIC_SQUIGGLEPIXMAP, QColor(0x10, 0x50, 0xD0));
    defineIndicator(e, LinkIndicator, S::INDIC_DASH, QColor(0xE0, 0x70, 0x00));
    e->markerDefine(S::Circle, ErrorMarker);
    e->setMarkerBackgroundColor(QColor(0xD0, 0x20, 0x20), ErrorMarker);
    e->setMarkerForegroundColor(QColor(0x80, 0x00, 0x00), ErrorMarker);
    e->markerDefine(S::Circle, WarningMarker);
    e->setMarkerBackgroundColor(QColor(0xF0, 0xC0, 0x20), WarningMarker);
    e->setMarkerForegroundColor(QColor(0x90, 0x70, 0x00), WarningMarker);
    e->setMarginType(MarkerMargin, S::SymbolMargin);
    // Only marker numbers 20 and 21 show in this margin.
    e->setMarginMarkerMask(MarkerMargin, (1 << ErrorMarker) | (1 << WarningMarker));
}

QByteArray bytes(QsciScintilla* e, long from, long to)
{
    const long length = e->SendScintilla(S::SCI_GETLENGTH);
    // E.g. from -5 and to 3 on a 10-byte text reads [0, 3); a reversed range comes out empty.
    from = qBound(0L, from, length);
    to = qBound(from, to, length);
    QByteArray out(to - from, Qt::Uninitialized);
    if (to > from)
        e->SendScintilla(S::SCI_GETTEXTRANGE, from, to, out.data());
    return out;
}

QList<long> byteOffsets(const QByteArray& utf8, const QList<qsizetype>& chars)
{
    // One pass: UTF-16 units and bytes advance together, code point by code point.
    QList<long> out;
    out.reserve(chars.size());
    qsizetype unit = 0;
    qsizetype byte = 0;
    for (const qsizetype target : chars) {
        while (unit < target && byte < utf8.size()) {
            const uchar lead = uchar(utf8.at(byte));
            // The lead byte gives the sequence length and only 4-byte sequences take two UTF-16
            // units: for é, € and a 4-byte character, chars {1, 2, 4} give {2, 5, 9}; 3, inside
            // the surrogate pair, also gives 9, and a target past the end gives the text's size.
            const int len = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            byte += len;
            unit += len == 4 ? 2 : 1;
        }
        out.append(long(byte));
    }
    return out;
}

QList<Range> visibleRows(QsciScintilla* e, long slack)
{
    QList<Range> out;
    const long rowHeight = qMax(1L, long(e->SendScintilla(S::SCI_TEXTHEIGHT, 0L)));
    const long width = e->viewport()->width();
    const long height = e->viewport()->height();
    const long length = e->SendScintilla(S::SCI_GETLENGTH);
    // Samples each row's middle, down to one row past the bottom to catch a partly shown row; a
    // point off the text gives -1 and is skipped.
    for (long y = rowHeight / 2; y < height + rowHeight; y += rowHeight) {
        const long left = e->SendScintilla(S::SCI_CHARPOSITIONFROMPOINT, 0L, y);
        const long right = e->SendScintilla(S::SCI_CHARPOSITIONFROMPOINT, width, y);
        if (left < 0 || right < left)
            continue;
        const long line = e->SendScintilla(S::SCI_LINEFROMPOSITION, left);
        const long lineStart = e->SendScintilla(S::SCI_POSITIONFROMLINE, line);
        const long lineEnd = e->SendScintilla(S::SCI_GETLINEENDPOSITION, line);
        // Slack stays within the row's own line: slack 100 on positions 5000 to 5080 of a long
        // line gives [4900, 5180].
        Range r{qMax(lineStart, left - slack), qMin(lineEnd, right + slack)};
        // Rows of one line, or of whole lines next to each other (past a line end), make one.
        if (!out.isEmpty() && r.from >= out.last().from && r.from <= out.last().to + 2) {
            out.last().to = qMax(out.last().to, r.to);
            continue;
        }
        if (!out.isEmpty() && r.to <= out.last().to && r.from >= out.last().from)
            continue;
        out.append(r);
        if (r.to >= length)
            break;
    }
    return out;
}

long positionOf(QsciScintilla* e, int line, int column)
{
    const long lineStart = e->SendScintilla(S::SCI_POSITIONFROMLINE, long(qMax(0, line - 1)));
    const long lineEnd = e->SendScintilla(S::SCI_GETLINEENDPOSITION, long(qMax(0, line - 1)));
    const long pos = e->SendScintilla(S::SCI_POSITIONRELATIVE, lineStart,
                                      long(qMax(0, column - 1)));
    // Scintilla answers 0 when the move passes the document's end, taken here as the line end; a
    // column past the line's length also stops at its end.
    return pos == 0 && column > 1 ? lineEnd : qMin(pos, lineEnd);
}

void jumpTo(QsciScintilla* e, long position)
{
    MoveCaret(e, position);
    e->SendScintilla(S::SCI_SCROLLCARET);
    e->setFocus();
}

}  // namespace EditorMarks

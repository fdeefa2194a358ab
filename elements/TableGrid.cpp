/*
 * Reads a table's rows and cells as positions in its content, and rewrites that content to a new
 * number of rows and columns. GridReader walks the tags found by NextTag over a per-character
 * classification of the content and skips everything inside nested tables. For each TR, TD and TH
 * it records where the tag starts, where its inside starts and where it ends; the end is set when
 * the next row, cell or section tag, or the end of the content, closes it. ResizeTable turns those
 * positions into edits that remove trailing empty cells and rows or insert empty ones copying the
 * existing spacing. It then applies the edits in position order to a copy of the content, so the
 * grid must come from that same content.
 */
#include "elements/TableGrid.h"

#include "core/TagMatching.h"
#include "core/TagTokens.h"

#include <algorithm>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f';
}

bool is(QStringView name, const char* word)
{
    // Tag names are compared without regard to case, so "td" and "TD" match alike.
    return name.compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
}

// The index after the last character before `to` that is not blank, but not before `from`.
qsizetype trimmedEnd(QStringView text, qsizetype from, qsizetype to)
{
    // With text "ab  ", from 0 and to 4, the two trailing blanks are skipped and the result is 2.
    while (to > from && isBlank(text[to - 1]))
        --to;
    return to;
}

// Only the last row and its last cell can still be open; rowOpen_ and cellOpen_ say whether they
// still wait for their end.
class GridReader {
public:
    GridReader(QStringView content)
        : text_(content)
        , kinds_(ClassifyMarkup(content))
    {
    }

    TableGrid read()
    {
        int depth = 0;  // tables inside cells
        for (TagSpan t = NextTag(text_, kinds_, 0); t.isValid();
             t = NextTag(text_, kinds_, t.end)) {
            if (is(t.name, "TABLE")) {
                // "<TABLE/>" opens nothing, as it has no end tag to wait for.
                if (!t.selfClosing)
                    depth += t.endTag ? -1 : 1;
                // Clamping keeps depth at 0 after an unmatched "</TABLE>". Otherwise depth would
                // go negative and every later row and cell would be skipped.
                depth = std::max(depth, 0);
                continue;
            }
            if (depth == 0)
                take(t);
        }
        // Anything still open at the end of the content ends at its last character that is not
        // blank.
        closeRow(text_.size());
        // The column count is the widest row; rows of 3, 2 and 4 cells give 4.
        for (const TableGrid::Row& row : grid_.rows)
            grid_.columns = std::max(grid_.columns, int(row.cells.size()));
        return grid_;
    }

private:
    // A row or cell tag first closes what is before it, at the tag's start. An end tag does only
    // that, while a start tag also opens a new row or cell whose end stays provisional. A cell
    // outside a row is not recorded, only flagged as stray. A section tag ends the current row, so
    // the row does not run over it.
    void take(const TagSpan& t)
    {
        if (is(t.name, "TR")) {
            closeRow(t.start);
            if (t.endTag)
                return;
            grid_.rows.append(TableGrid::Row{{t.start, t.end, t.end}, {}});
            rowOpen_ = true;
        } else if (is(t.name, "TD") || is(t.name, "TH")) {
            closeCell(t.start);
            if (t.endTag)
                return;
            if (!rowOpen_) {
                grid_.stray = true;
                return;
            }
            const TagTokens tokens = TokenizeTag(text_.mid(t.start, t.end - t.start));
            // A single COLSPAN or ROWSPAN anywhere marks the whole grid as merged.
            grid_.merged = grid_.merged || tokens.has(u"COLSPAN") || tokens.has(u"ROWSPAN");
            grid_.rows.last().cells.append(TableGrid::Span{t.start, t.end, t.end});
            cellOpen_ = true;
        } else if (is(t.name, "THEAD") || is(t.name, "TBODY") || is(t.name, "TFOOT") ||
                   is(t.name, "CAPTION") || is(t.name, "COLGROUP")) {
            closeRow(t.start);
        }
    }

    // An end tag closes at its end; a missing one at the last character that is not blank.
    void closeCell(qsizetype at)
    {
        if (!cellOpen_)
            return;
        TableGrid::Span& cell = grid_.rows.last().cells.last();
        cell.end = endBefore(at, cell.inner, {"TD", "TH"});
        cellOpen_ = false;
    }

    void closeRow(qsizetype at)
    {
        closeCell(at);
        if (!rowOpen_)
            return;
        TableGrid::Span& row = grid_.rows.last().span;
        row.end = endBefore(at, row.inner, {"TR"});
        rowOpen_ = false;
    }

    // For "<TD>a  </TR>", at is the "<" of "</TR>", which is not TD or TH, so the cell ends right
    // after "a". A "</TD>" at that position makes the cell end after the end tag instead.
    qsizetype endBefore(qsizetype at, qsizetype from, std::initializer_list<const char*> names)
    {
        // The end tag itself, when it is what stops the element.
        const TagSpan t = at < text_.size() ? TagStartingAt(text_, kinds_, at) : TagSpan();
        if (t.isValid() && t.endTag) {
            for (const char* name : names) {
                if (is(t.name, name))
                    return t.end;
            }
        }
        return trimmedEnd(text_, from, at);
    }

    // A view into the caller's content, which ReadTableGrid reads at once, so the content outlives
    // the reader.
    QStringView text_;
    QByteArray kinds_;
    TableGrid grid_;
    bool rowOpen_ = false;
    bool cellOpen_ = false;
};

// A cell with nothing but blanks and comments (the dialog's placeholder among them).
bool isEmptyCell(QStringView text, QByteArrayView kinds, const TableGrid::Span& cell)
{
    for (qsizetype i = cell.inner; i < cell.end; ++i) {
        if (isBlank(text[i]) || kinds[i] == SkippedChar)
            continue;
        // The cell's own end tag.
        const TagSpan t = TagStartingAt(text, kinds, i);
        return t.isValid() && t.endTag && t.end == cell.end &&
            (is(t.name, "TD") || is(t.name, "TH"));
    }
    return true;
}

// What stands between two neighbours when it is only blanks (their layout), else `fallback`.
QString gapBefore(QStringView text, qsizetype from, qsizetype to, const QString& fallback)
{
    const QStringView gap = text.mid(from, to - from);
    for (QChar c : gap) {
        if (!isBlank(c))
            return fallback;
    }
    return gap.toString();
}

struct Edit {
    qsizetype from;
    qsizetype to;
    QString text;
};

// New cells are bare, without the attributes or placeholder of the cells the dialog builds.
const QString EmptyCell = QStringLiteral("<TD></TD>");

}  // namespace

TableGrid ReadTableGrid(QStringView content)
{
    return GridReader(content).read();
}

TableResize ResizeTable(QStringView content, const TableGrid& grid, int rows, int columns,
                        const QString& lineEnd)
{
    // A grid with merged or stray cells is refused before any change, since counting cells per row
    // would not match the table's shape.
    if (grid.merged || grid.stray)
        return {std::nullopt,
                QStringLiteral("La tabella ha celle unite (COLSPAN o ROWSPAN) o celle fuori "
                               "dalle righe: righe e colonne vanno cambiate a mano.")};
    const QByteArray kinds = ClassifyMarkup(content);
    const auto& all = grid.rows;
    const qsizetype kept = std::min<qsizetype>(rows, all.size());
    QList<Edit> edits;
    // The rows are changed only when the column count differs from the widest row's. When it
    // equals that, a shorter row is left as it is. Rows that will be removed are never padded or
    // trimmed.
    for (qsizetype r = 0; r < kept && columns != grid.columns; ++r) {
        const TableGrid::Row& row = all[r];
        const qsizetype have = row.cells.size();
        if (have > columns) {
            for (qsizetype c = columns; c < have; ++c) {
                if (!isEmptyCell(content, kinds, row.cells[c]))
                    return {std::nullopt,
                            QStringLiteral("Le colonne da togliere contengono testo: vanno tolte "
                                           "a mano.")};
            }
            // The removal runs from the end of the last kept cell to the end of the last cell, so
            // the blanks before the removed cells go too. With 4 cells and columns 2, it covers
            // cells[1].end to cells[3].end; with columns 0 it starts at the row's inside.
            const qsizetype from = columns > 0 ? row.cells[columns - 1].end : row.span.inner;
            edits.append(Edit{from, row.cells.last().end, {}});
        } else if (have < columns) {
            // Cells go after the last cell, each preceded by the gap between the last two cells. A
            // row with one cell uses the gap between the row tag and that cell. Two cells widened
            // to 5 get 3 copies of gap plus cell.
            const qsizetype at = have > 0 ? row.cells.last().end : row.span.inner;
            const qsizetype before = have > 1 ? row.cells[have - 2].end : row.span.inner;
            const QString gap = have > 0
                ? gapBefore(content, before, row.cells.last().start, lineEnd)
                : lineEnd;
            edits.append(Edit{at, at, (gap + EmptyCell).repeated(columns - have)});
        }
    }
    if (rows < all.size()) {
        for (qsizetype r = rows; r < all.size(); ++r) {
            for (const TableGrid::Span& cell : all[r].cells) {
                if (!isEmptyCell(content, kinds, cell))
                    return {std::nullopt,
                            QStringLiteral("Le righe da togliere contengono testo: vanno tolte "
                                           "a mano.")};
            }
        }
        // With rows 0, the removal starts at the first row's "<TR", so no part of any row remains.
        const qsizetype from = rows > 0 ? all[rows - 1].span.end : all[rows].span.start;
        edits.append(Edit{from, all.last().span.end, {}});
    } else if (rows > all.size()) {
        // A table without rows gets its new rows after its last character that is not blank.
        const qsizetype at = all.isEmpty() ? trimmedEnd(content, 0, content.size())
                                           : all.last().span.end;
        const QString gap = all.size() > 1
            ? gapBefore(content, all[all.size() - 2].span.end, all.last().span.start, lineEnd)
            : lineEnd;
        // A new row puts its start tag, each cell and its end tag on separate lines, and has
        // `columns` cells.
        const QString row = QStringLiteral("<TR>") + (lineEnd + EmptyCell).repeated(columns) +
            lineEnd + QStringLiteral("</TR>");
        edits.append(Edit{at, at, (gap + row).repeated(rows - all.size())});
    }
    // Cells added to the last row go before rows added after it.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.from < b.from; });
    QString out;
    out.reserve(content.size() + 64);
    qsizetype pos = 0;
    for (const Edit& e : edits) {
        out += content.mid(pos, e.from - pos);
        out += e.text;
        // An insertion has `to` equal to `from`, so it skips nothing. A removal moves pos past its
        // range, so that text is never copied.
        pos = std::max(pos, e.to);
    }
    out += content.mid(pos);
    return {out, {}};
}

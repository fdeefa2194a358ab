#pragma once

#include "core/TagTokens.h"

#include <QString>

// The table skeleton of the table dialog: the opening tag, an optional caption, a grid of
// identical placeholder cells and the closing tag.

// Cell alignment options, in the order the dialog shows them.
enum class TableHAlign { Left, Center, Right, None };
enum class TableVAlign { Top, Center, Bottom, None };

struct TableFields {
    QString rows = QStringLiteral("1");
    QString columns = QStringLiteral("1");
    TableHAlign hAlign = TableHAlign::None;
    TableVAlign vAlign = TableVAlign::None;

    bool cellWidthOn = false;
    QString cellWidth{};  // pixels, written without quotes or unit

    bool captionOn = false;
    bool captionAbove = true;
    QString caption{};

    bool colorOn = false;
    QString color{};  // the colour with its double quotes, as the program-wide colour holds it
    bool imageOn = false;
    QString imagePath{};
    bool fullPath = false;

    bool bordersOn = false;
    QString border{};
    QString spacing{};
    QString padding{};

    bool widthOn = false;
    QString width{};
    QString widthUnit = QStringLiteral("% Finestra");
    bool heightOn = false;
    QString height{};
    QString heightUnit = QStringLiteral("% Finestra");
};

// What the dialog edits: a new table, or the tag of an existing table, row or cell. Each part
// has the fields it can apply.
enum class TablePart { NewTable, Table, Row, Cell };

// The fields as OK leaves them: with the border option on, an empty spacing or padding
// becomes "1"; a row or column count that reads 0 or less becomes "1", as when its field loses
// the focus (the dialog shows the new values).
TableFields WithBorderDefaults(TableFields fields);

// The whole table text; lines end in CR LF except the last, "</TABLE>". Typed values go in
// verbatim; only the dialog's own markup carries quotes. An attribute whose value was left
// empty is left out.
QString TableText(const TableFields& fields);

// What a row or column count field shows when it loses the focus: "1" instead of a count that
// reads 0 or less, otherwise the text unchanged.
QString CorrectedCount(const QString& text);

// The table dialog edits a table's own tag, and the alignment and width of a row or a cell: the
// fields read back from such a tag (what the dialog cannot show stays out).
TableFields TableFieldsFromTag(const TagTokens& tag);
// The tag of `part` (TABLE, TR or TD) in a table dialog's text: a row takes the cells'
// alignment, which the dialog writes on every cell.
QString TableDialogTag(TablePart part, const QString& tableText);
// The tag of `part` the dialog writes from the fields read from `tag` unchanged.
QString RewrittenTablePartTag(TablePart part, const TagTokens& tag);

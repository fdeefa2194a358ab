#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// The rows and cells of a table as the page has them, read from the content between the
// table's start and end tags, and the same content with more or fewer rows and cells. Tables
// inside cells are looked through; rows in THEAD, TBODY and TFOOT count. Positions are indexes
// into the content.

struct TableGrid {
    struct Span {
        qsizetype start = 0;  // the "<" of the start tag
        qsizetype end = 0;    // after the end tag, or after the last character that is not blank
        qsizetype inner = 0;  // after the start tag
    };
    struct Row {
        Span span;
        QList<Span> cells;
    };
    QList<Row> rows;
    int columns = 0;      // the most cells a row has
    bool merged = false;  // a cell spans rows or columns (COLSPAN, ROWSPAN)
    bool stray = false;   // a cell outside any row
};
TableGrid ReadTableGrid(QStringView content);

// The content with `rows` rows of `columns` cells: rows and cells added empty at the end
// (`lineEnd` between new lines), or taken away from the end. Refused, with the reason in
// Italian, when cells are merged or outside rows, or when a cell to be taken away holds more
// than blanks and comments.
struct TableResize {
    std::optional<QString> content;
    QString refusal;
};
TableResize ResizeTable(QStringView content, const TableGrid& grid, int rows, int columns,
                        const QString& lineEnd);

#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

class QsciScintilla;

// Squiggles and margin marks of the assistants on the document editor, by byte positions.
namespace EditorMarks {

constexpr int SpellIndicator = 8;
constexpr int ProblemIndicator = 9;
constexpr int LinkIndicator = 10;
constexpr int ErrorMarker = 20;
constexpr int WarningMarker = 21;
constexpr int MarkerMargin = 1;

// Defines the indicators and markers once per editor.
void prepare(QsciScintilla* editor);

// The UTF-8 text of [from, to) of the document, without moving its gap.
QByteArray bytes(QsciScintilla* editor, long from, long to);

// Byte offsets in `utf8` of the ascending character offsets `chars` of its text.
QList<long> byteOffsets(const QByteArray& utf8, const QList<qsizetype>& chars);

// A range of the document, in bytes.
struct Range {
    long from = 0;
    long to = 0;
};

// What is drawn on screen, row by row (a long line gives only its part in view, wrapped or
// scrolled), with `slack` bytes either side and rows that touch merged: a screenful of one 1 MB
// line is a few kilobytes. Needs the rows' layout, which drawing has just made.
QList<Range> visibleRows(QsciScintilla* editor, long slack);

// Position of a 1-based line and column (in characters).
long positionOf(QsciScintilla* editor, int line, int column);
// Moves the caret there, shows it and gives the editor the focus.
void jumpTo(QsciScintilla* editor, long position);

}  // namespace EditorMarks

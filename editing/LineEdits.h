#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Small edits of a stretch of the page, computed on its UTF-8 bytes and applied by the editor
// one by one, so that the rest of the text (and the marks on its lines) stays where it is.

// `removed` bytes at `at` give way to `inserted`.
struct TextEdit {
    qsizetype at = 0;
    qsizetype removed = 0;
    QByteArray inserted;
    bool operator==(const TextEdit&) const = default;
};

// Where `position` lies once `edits` (in increasing order, not overlapping) are made. A text
// inserted exactly at the position goes before it when `movesWithInsert`, after it otherwise;
// a position inside a removed part goes to where the part was.
qsizetype MapThroughEdits(const QList<TextEdit>& edits, qsizetype position, bool movesWithInsert);

// Adds `offset` to the place of every edit.
QList<TextEdit> ShiftEdits(QList<TextEdit> edits, qsizetype offset);

// The lines of `lines` (each with its line end but perhaps the last) one step deeper or
// shallower: deeper puts `unit` (a tab, or the spaces of one step) at the start of every line
// that is not empty; shallower takes away one leading tab, or up to `width` leading spaces.
QList<TextEdit> IndentEdits(QByteArrayView lines, bool deeper, QByteArrayView unit, int width);

// The start of each line of `lines`, the first at 0; a line end at the very end starts no
// further line.
QList<qsizetype> LineStarts(QByteArrayView lines);

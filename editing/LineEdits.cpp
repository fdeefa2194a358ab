/*
 * Computes small byte-level edit lists over a run of lines and maps positions through them.
 * IndentEdits builds its edits on LineStarts, so they come out in increasing order, one per line
 * at most. MapThroughEdits relies on that order to stop at the first edit past the position.
 */
#include "editing/LineEdits.h"

qsizetype MapThroughEdits(const QList<TextEdit>& edits, qsizetype position, bool movesWithInsert)
{
    qsizetype shift = 0;
    for (const TextEdit& e : edits) {
        if (e.at > position)
            break;
        // Because the edits are ordered, the first edit past the position ends the walk. An
        // insertion exactly at the position is counted only when the position moves with it.
        if (e.at == position && e.removed == 0 && !movesWithInsert)
            break;
        // An edit wholly before the position, including one whose removed part ends right at it,
        // shifts the position by its change in length. For example, taking 4 spaces away at 0
        // moves position 10 to 6.
        if (e.at + e.removed <= position) {
            shift += e.inserted.size() - e.removed;
            continue;
        }
        // Inside the removed part.
        return e.at + shift + (movesWithInsert ? e.inserted.size() : 0);
    }
    return position + shift;
}

QList<TextEdit> ShiftEdits(QList<TextEdit> edits, qsizetype offset)
{
    for (TextEdit& e : edits)
        e.at += offset;
    return edits;
}

QList<qsizetype> LineStarts(QByteArrayView lines)
{
    QList<qsizetype> starts{0};
    const qsizetype n = lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = lines[i];
        // A CR LF pair is one line end, and the LF is stepped over. A lone CR or a lone LF also
        // ends a line.
        if (c == '\r' && i + 1 < n && lines[i + 1] == '\n')
            ++i;
        else if (c != '\r' && c != '\n')
            continue;
        // A line end that is the last byte starts no line, so "a\n" gives only {0}.
        if (i + 1 < n)
            starts.append(i + 1);
    }
    return starts;
}

QList<TextEdit> IndentEdits(QByteArrayView lines, bool deeper, QByteArrayView unit, int width)
{
    QList<TextEdit> edits;
    for (const qsizetype start : LineStarts(lines)) {
        const qsizetype n = lines.size();
        if (deeper) {
            if (start < n && lines[start] != '\r' && lines[start] != '\n')
                edits.append({start, 0, unit.toByteArray()});
            continue;
        }
        if (start < n && lines[start] == '\t') {
            edits.append({start, 1, {}});
            continue;
        }
        // Without a leading tab, at most `width` spaces go. With width 4, six leading spaces lose
        // four and keep two.
        qsizetype spaces = 0;
        while (spaces < width && start + spaces < n && lines[start + spaces] == ' ')
            ++spaces;
        if (spaces > 0)
            edits.append({start, spaces, {}});
    }
    return edits;
}

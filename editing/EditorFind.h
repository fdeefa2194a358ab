#pragma once

#include "core/FindPattern.h"
#include "editing/SearchScan.h"

#include <QByteArray>
#include <QStringList>

class QsciScintilla;

// The find bar's searches, done by the editor component itself on its own text (never a copy
// of the page), in byte positions.
namespace EditorFind {

// The marks of the matches on screen, and the range "Nella selezione" keeps to. Indicators move
// with the text, so the range stays on the same words while the author edits around it.
constexpr int MarkIndicator = 13;
constexpr int ScopeIndicator = 14;

// A pattern as the component takes it.
struct Query {
    QByteArray bytes;  // UTF-8, as the document
    int flags = 0;     // SCFIND_...
    bool regex = false;
    // A plain pattern with letters beyond ASCII, case ignored: searched here, not by the
    // component, whose case folding stops at ASCII.
    bool folded = false;
    QString text;
    // The component leaves word bounds to the pattern of a regular expression: each match is
    // checked against the editor's own words instead, as a plain search is.
    bool wordCheck = false;
    bool isEmpty() const { return bytes.isEmpty(); }
};
Query makeQuery(const QString& pattern, const FindOptions& options);

// Forward (`from` < `to`): the first match that starts in [from, to), or an empty one at `to`
// when that is the limit; backward: the last one that starts in [to, from). No match reaches
// past `limit`.
ByteMatch find(QsciScintilla* editor, const Query& query, qint64 from, qint64 to, qint64 limit);

// A regular expression is given at most this much of a line at a time: a longer line is
// searched in pieces, and a match across two pieces is not found. A folded search decodes
// this much at a time.
constexpr qint64 RegexPieceBytes = 64 * 1024;

// Whether [start, end) is itself a match (a selection left by a search, for "Sostituisci").
bool isMatch(QsciScintilla* editor, const Query& query, qint64 start, qint64 end);

// The slices of a scan over the editor, none of whose matches reach past `limit`. A regular
// expression matches within a line, so its slices end at line starts; a plain pattern's
// slices may end anywhere, a match that runs over the end being found all the same.
SearchScan::Source scanSource(QsciScintilla* editor, const Query& query, qint64 limit);

// Runs `scan` for `budgetMs` as SearchScan::run does. A regular expression's search runs on a
// thread of its own with a large stack, this one waiting: the visits of such a scan must only
// read the editor and keep what they find, never touch a widget.
bool runScan(SearchScan& scan, const Query& query, qint64 budgetMs);

// The document's range of the lines on screen; of very long lines only the part around what is
// drawn, so that marking what is visible costs the screen, not the line.
std::pair<qint64, qint64> visibleRange(QsciScintilla* editor);

// The range kept to by "Nella selezione"; empty when none is set.
std::pair<qint64, qint64> scope(QsciScintilla* editor);
void setScope(QsciScintilla* editor, qint64 from, qint64 to);
void clearScope(QsciScintilla* editor);

// The texts of the parts a regular expression's match named in `groups` ("\0" to "\9") right
// after the search that found `match`: index g holds group g, "" for one not asked for.
QStringList matchGroups(QsciScintilla* editor, const ByteMatch& match, const QList<int>& groups);

// Sets up the look of the two indicators.
void prepareIndicators(QsciScintilla* editor);

}  // namespace EditorFind

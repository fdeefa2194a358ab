#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the find bar looks for: the ticks beside the pattern.
struct FindOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false;  // the editor component's C++ regular expressions, line by line
    bool wrap = true;    // past the end, go on from the start (backwards: from the end)
    bool inSelection = false;

    bool operator==(const FindOptions&) const = default;
};

// Why `pattern` cannot be searched for, in Italian for the bar, or nullopt when it can. Only a
// regular expression can be wrong: it is compiled as the editor will compile it (ECMAScript,
// ignoring case unless told otherwise), so a pattern accepted here never fails there.
std::optional<QString> PatternProblem(const QString& pattern, const FindOptions& options);

// `text` as a pattern that finds exactly it: for a regular expression, its special characters
// are escaped.
QString LiteralPattern(const QString& text, bool regex);

// The editor component folds case in its searches only for the letters of ASCII: "città" does
// not find "CITTÀ". Whether `pattern` holds a letter beyond them that has another case.
bool HasWideCasedLetter(const QString& pattern);
// `pattern` with each such letter written as a class of both its cases ("à" becomes "[àÀ]"), to
// be searched as a regular expression. A plain pattern becomes a regular expression that finds
// exactly it, every letter in either case; in a regular expression, the letters inside [...] and
// after a backslash stay as they are.
QString CaseFoldedPattern(const QString& pattern, bool regex);

// The parts of a regular expression's match that `replacement` names, each once, ascending:
// 0 for "\0" (the whole match), 1 to 9 for the groups "\1" to "\9".
QList<int> GroupsNamed(const QString& replacement);

// The text a match is replaced by. Of a regular expression, "\0" to "\9" become the match and its
// groups (`groups[0]` is the match; a group that is missing or did not take part gives "") and
// "\\" a single backslash; every other character stays as typed. A plain search replaces by
// the text exactly as typed: use `replacement` itself.
QString ExpandReplacement(const QString& replacement, const QStringList& groups);

// "Nessuna corrispondenza", "1 corrispondenza", "12 corrispondenze" (" nella selezione" added
// when the search is kept to the selection).
QString MatchCountText(qint64 count, bool inSelection);
// "Sostituita 1 corrispondenza", "Sostituite 12 corrispondenze", "Nessuna corrispondenza da
// sostituire".
QString ReplacedCountText(qint64 count);
// "Conteggio... 35%" while the matches are being counted.
QString CountingText(int percent);
// "Ricerca... 35% (Esc per fermare)" while a search goes on.
QString SearchingText(int percent);

// The last patterns typed during the session, most recent first, each once; the oldest go
// beyond `limit`.
class PatternHistory {
public:
    explicit PatternHistory(int limit = 20)
        : limit_(limit)
    {
    }
    // Puts `pattern` first; an empty pattern is not kept.
    void remember(const QString& pattern);
    const QStringList& patterns() const { return patterns_; }

private:
    int limit_;
    QStringList patterns_;
};

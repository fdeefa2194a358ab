#pragma once

#include "core/FindPattern.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <atomic>
#include <memory>

// One match in a page's text, in characters (UTF-16 units) of the decoded text, with the text
// it is replaced by when the search replaces.
struct TextMatch {
    qsizetype start = 0;
    qsizetype length = 0;
    QString replacement;
    bool operator==(const TextMatch&) const = default;
};

// The find bar's matching, for pages that are not in the editor: case, whole word (the editor's
// own words: letters, digits, "_"), and regular expressions as the editor runs them
// (ECMAScript, line by line; a line longer than a piece is searched a piece at a time). A plain
// pattern ignoring case folds every letter, "città" finding "CITTÀ", as the find bar does.
class SiteMatcher {
public:
    // `pattern` must be searchable: PatternProblem() gave nothing for it.
    SiteMatcher(const QString& pattern, const FindOptions& options,
                const QString& replacement = {});
    ~SiteMatcher();
    SiteMatcher(const SiteMatcher&) = delete;
    SiteMatcher& operator=(const SiteMatcher&) = delete;

    // Every match in `text`, in order, each with its replacement; stops early (giving what it
    // has) once `cancel` is set.
    QList<TextMatch> findAll(QStringView text, const std::atomic_bool& cancel) const;

    // A regular expression gives at most this many characters of a line at a time.
    static constexpr qsizetype RegexPiece = 64 * 1024;

private:
    void findPlain(QStringView text, QList<TextMatch>& out) const;
    void findRegex(QStringView text, const std::atomic_bool& cancel, QList<TextMatch>& out) const;
    void findInLine(QStringView text, qsizetype from, qsizetype to, QList<TextMatch>& out) const;

    struct Regex;
    QString pattern_;
    FindOptions options_;
    QString replacement_;
    QList<int> groups_;
    QString expanded_;  // a regular expression's replacement that names no group
    std::unique_ptr<Regex> regex_;
};

// Whether [start, start + length) of `text` is a whole word as the editor takes it: it starts
// where a word, punctuation or space run starts and ends where one ends.
bool IsWholeWord(QStringView text, qsizetype start, qsizetype length);

// The characters that end a line: CR LF, a lone CR, a lone LF (as the editor counts lines).
qsizetype LineEndAt(QStringView text, qsizetype from);

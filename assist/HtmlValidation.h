#pragma once

#include <QList>
#include <QString>
#include <atomic>
#include <functional>

// Diagnostics of a page by the HTML checker library, read against the page's own doctype (an
// HTML 4.01 Transitional page may use FONT, a Frameset page FRAMESET). The page is only read.
// Only what makes the page invalid for its doctype is kept: the library's advice (accessibility
// hints, tidying notes, optional end tags, empty paragraphs) is left out.
struct PageProblem {
    enum class Level { Warning, Error };
    int line = 0;    // 1-based; 0 when the message is about the whole page
    int column = 0;  // 1-based
    Level level = Level::Warning;
    QString key;      // the checker's message key, "MISSING_ENDTAG_FOR"
    QString message;  // Italian where the message is a common one, else the checker's own
};

// What one check may cost.
struct ValidationLimits {
    int listed = 300;  // problems kept; the others are only counted
    int depth = 1000;  // a page nested deeper is not given to the checker (see NestingLimitLine)
    qint64 budgetMs = 15000;
    // Milliseconds from any fixed start; a steady clock when empty.
    std::function<qint64()> clock;
    // Set from another thread to stop the check at once.
    const std::atomic_bool* stop = nullptr;
};

struct ValidationReport {
    enum class End {
        Complete,
        OverBudget,  // stopped at `line`: the rest was not checked
        Stopped,     // `stop` was set; the problems are incomplete
        TooDeep,     // not checked: the nesting passes the limit at `line`
    };
    QList<PageProblem> problems;  // in the checker's order, at most `listed`
    qsizetype unlisted = 0;       // problems found beyond those
    End end = End::Complete;
    int line = 0;
};

// Safe to call from a worker thread: each call has its own checker state. The checker reads
// the page a little at a time; between two reads it does bounded work, so `stop` and the budget
// take effect quickly. Run it on a thread with a stack of WorkerStackBytes: the library
// recurses once per open element.
ValidationReport CheckPage(const QString& page, const ValidationLimits& limits = {});
constexpr unsigned WorkerStackBytes = 64u << 20;

// All problems of a small page, without limits of time.
QList<PageProblem> ValidateHtml(const QString& page);

// The checker library spends time in proportion to the depth of the open elements for every
// element it reads (and stack for each open element), so a page of thousands of unclosed tags
// takes minutes. This scan estimates, in one pass, the depth the library would reach, closing
// elements the way HTML closes them implicitly (P, LI, TD, ..., inline elements carried into
// the next block); it errs on the deep side. Returns the 1-based line where the depth first
// passes `limit`, or 0.
int NestingLimitLine(const QString& page, int limit);

// The Italian text of a message key with its arguments, or "" for a key without one.
QString ItalianProblemText(const QString& key, const QStringList& arguments);

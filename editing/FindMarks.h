#pragma once

#include "editing/EditorFind.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

class QsciScintilla;

// While the find bar is open: every match on screen marked, and the matches of the page (or of
// the selection kept to) counted. Both work a slice at a time on the event loop. Marking covers
// only the lines on screen and runs again after a change or a scroll; counting starts again a
// moment after the author stops typing. A key therefore costs a screenful, never the page.
class FindMarks final : public QObject {
    Q_OBJECT
public:
    explicit FindMarks(QsciScintilla* editor, QObject* parent = nullptr);
    ~FindMarks() override;

    // Marks and counts the matches of `query`, within the scope when `inSelection` is set.
    // An empty query clears everything.
    void setQuery(const EditorFind::Query& query, bool inSelection);
    // Takes the marks off and stops counting.
    void clear();
    // Stops the count (Esc); the marks stay.
    void stopCounting();
    bool counting() const { return count_ != nullptr; }
    // Whether a count is going on that has already said so ("Conteggio...").
    bool countingShown() const { return count_ && countShown_; }

    // Runs what is pending at once (tests, the benchmark): the marks, then the whole count.
    void finishNow();

    // The share of each turn of the event loop that marking and counting may take.
    void setBudgets(qint64 marksMs, qint64 countMs);

    // Counts start again this long after the last change of the text.
    static constexpr int CountDelayMs = 400;

Q_SIGNALS:
    // The number of matches, or the count's progress, for the bar's message line.
    void countText(const QString& text);

private:
    void scheduleMarks();
    void startMarks();
    void startCount();
    void pump();
    bool runMarks(qint64 budgetMs);
    bool runCount(qint64 budgetMs);
    qint64 scopeEnd() const;

    QPointer<QsciScintilla> editor_;
    EditorFind::Query query_;
    bool inSelection_ = false;
    std::unique_ptr<SearchScan> marks_;
    std::vector<ByteMatch> found_;  // by the marking scan, not marked yet
    qint64 marked_ = 0;             // the marks before this are right
    qint64 markEnd_ = 0;            // the end of the range on screen
    std::unique_ptr<SearchScan> count_;
    QTimer pump_;
    QTimer countDelay_;
    bool marksWanted_ = false;
    bool countShown_ = false;
    qint64 marksBudgetMs_ = 20;
    qint64 countBudgetMs_ = 25;
};

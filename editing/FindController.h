#pragma once

#include "editing/EditorFind.h"
#include "editing/FindBar.h"
#include "core/FindPattern.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <vector>

class FindMarks;
struct Workbench;

// "Trova...", "Trova successivo", "Trova precedente": the find bar under the editor and the
// searches and replacements it starts. The last pattern and ticks stay for the session, so F3
// and Shift+F3 work with the bar closed. A search or a replace-all that does not end within a
// fraction of a second goes on a slice at a time, its progress in the bar, and Esc stops it.
class FindController final : public QObject {
    Q_OBJECT
public:
    explicit FindController(Workbench& wb);
    ~FindController() override;

    // Shows the bar with the keyboard in the pattern; a selection within one line becomes
    // the pattern.
    void openBar();
    // Escape: stops a search going on, otherwise closes the bar and gives the editor the keys.
    void escape();
    void findNext() { find(false); }
    void findPrevious() { find(true); }
    void replaceOne();
    void replaceAll();

    FindBar* bar() const { return bar_; }
    FindMarks& marks() { return *marks_; }
    // Whether a search or a replace-all is going on.
    bool busy() const { return job_ != nullptr; }
    // Runs a search going on, and the marks and count, to their end (tests, the benchmark).
    void finishNow();

    // How long a search may hold the window before the events get their turn: at first, and
    // at each turn after that. Tests make them 0 to see a search go on between the events.
    void setBudgets(qint64 firstMs, qint64 turnMs);
    static constexpr qint64 FirstBudgetMs = 60;
    static constexpr qint64 TurnBudgetMs = 40;

private:
    struct Job;
    struct Piece {
        qint64 start;
        qint64 end;
        QByteArray text;  // the match's own replacement; empty: the plain one
    };

    FindBar* ensureBar();
    void showBar();
    void takeFromBar();
    void patternEdited();
    void optionsEdited();
    void selectionTicked(bool on);
    void refreshMarks();
    // The pattern of the bar (or the last one) as the editor takes it; false, with the reason
    // shown, when it cannot be searched for.
    bool prepare(EditorFind::Query& query);
    std::pair<qint64, qint64> range() const;

    void find(bool backward);
    void startJob(std::unique_ptr<Job> job);
    void pump();
    bool advance(Job& job, qint64 budgetMs);
    void finishJob();
    void finishFind(Job& job);
    void finishReplaceAll(Job& job);
    // The text that takes the place of `match`, read right after the search that found it.
    QByteArray replacementFor(const ByteMatch& match, const QString& replacement, bool regex) const;
    void rememberReplacement();
    void stopJob(const QString& why);

    // The line of messages: what the last command did, then the count.
    void setStatus(const QString& text, bool problem = false);
    void setCountText(const QString& text);
    void showMessages();

    Workbench& wb_;
    QPointer<FindBar> bar_;
    FindMarks* marks_ = nullptr;
    PatternHistory patterns_;
    PatternHistory replacements_;
    QString pattern_;
    QString replacement_;
    FindOptions options_;
    ByteMatch lastFound_;
    std::unique_ptr<Job> job_;
    qint64 firstBudgetMs_ = FirstBudgetMs;
    qint64 turnBudgetMs_ = TurnBudgetMs;
    QTimer pump_;
    QString status_;
    bool statusProblem_ = false;
    QString countText_;
    bool changingText_ = false;
};

// Installs the find bar's commands on the workbench's registry.
void installFindCommands(Workbench& wb);

/*
 * Keeps find-match marks on the visible lines and a running match count for the find bar. Both are
 * driven by one zero-interval timer whose pump slot advances each scan by a time budget. setQuery
 * resets everything and starts both scans. A text change drops both scans, reschedules marking at
 * once and restarts the count after CountDelayMs; a scroll or a viewport resize only reschedules
 * marking. The marking scan's callback collects matches into found_, and runMarks paints them
 * after each slice. The counting scan only reports its progress and then its total through
 * countText.
 */
#include "editing/FindMarks.h"

#include "kit/EditorOps.h"
#include "kit/EventHook.h"

#include <Qsci/qsciscintilla.h>
#include <limits>

namespace {
using S = QsciScintilla;
}

FindMarks::FindMarks(QsciScintilla* editor, QObject* parent)
    : QObject(parent)
    , editor_(editor)
{
    // Interval 0 makes the timer fire once per turn of the event loop, after pending events, so
    // each slice leaves room for input.
    pump_.setInterval(0);
    connect(&pump_, &QTimer::timeout, this, &FindMarks::pump);
    countDelay_.setSingleShot(true);
    countDelay_.setInterval(CountDelayMs);
    connect(&countDelay_, &QTimer::timeout, this, &FindMarks::startCount);
    // QTimer::start restarts a running single-shot timer, so each key pushes the count back and
    // the full count runs only after a pause in typing; marking costs only a screenful, so it is
    // rescheduled at once.
    connect(editor, &QsciScintilla::textChanged, this, [this] {
        if (query_.isEmpty())
            return;
        // The scans in hand were made for the old text.
        marks_.reset();
        count_.reset();
        scheduleMarks();
        countDelay_.start();
    });
    // SCN_UPDATEUI also fires for caret and selection changes; only scrolling moves the visible
    // range, so only that rescans.
    connect(editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (!query_.isEmpty() && (updated & (S::SC_UPDATE_V_SCROLL | S::SC_UPDATE_H_SCROLL)))
            scheduleMarks();
    });
    // A resize changes how much text is on screen.
    new EventHook(editor->viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::Resize && !query_.isEmpty())
            scheduleMarks();
    });
}

FindMarks::~FindMarks() = default;

void FindMarks::setQuery(const EditorFind::Query& query, bool inSelection)
{
    // clear() empties query_ as well, so the new query is stored only after it; it also removes
    // every mark in the document.
    clear();
    query_ = query;
    inSelection_ = inSelection;
    if (query.isEmpty()) {
        // An empty text blanks the bar's count.
        Q_EMIT countText(QString());
        return;
    }
    scheduleMarks();
    startCount();
}

void FindMarks::clear()
{
    query_ = {};
    marks_.reset();
    count_.reset();
    marksWanted_ = false;
    pump_.stop();
    countDelay_.stop();
    // editor_ is a QPointer and becomes null once the editor is destroyed.
    if (editor_)
        ClearIndicator(editor_, EditorFind::MarkIndicator, 0,
                       editor_->SendScintilla(S::SCI_GETLENGTH));
}

void FindMarks::setBudgets(qint64 marksMs, qint64 countMs)
{
    marksBudgetMs_ = marksMs;
    countBudgetMs_ = countMs;
}

void FindMarks::stopCounting()
{
    if (!count_)
        return;
    count_.reset();
    Q_EMIT countText(QStringLiteral("Conteggio fermato"));
}

void FindMarks::finishNow()
{
    // A count still waiting out its delay starts now instead.
    if (countDelay_.isActive()) {
        countDelay_.stop();
        startCount();
    }
    if (marksWanted_) {
        marksWanted_ = false;
        startMarks();
    }
    // This budget is large enough that each scan ends within the single call below.
    constexpr qint64 Unlimited = std::numeric_limits<qint64>::max() / 2;
    if (marks_)
        runMarks(Unlimited);
    if (count_)
        runCount(Unlimited);
    pump_.stop();
}

void FindMarks::scheduleMarks()
{
    // Marking is deferred to the next pump, so several triggers in one turn (a scroll and a
    // resize) cost a single rescan.
    marksWanted_ = true;
    if (!pump_.isActive())
        pump_.start();
}

qint64 FindMarks::scopeEnd() const
{
    // Both scans stop at the selection's end or at the end of the document.
    return inSelection_ ? EditorFind::scope(editor_).second
                        : editor_->SendScintilla(S::SCI_GETLENGTH);
}

void FindMarks::startMarks()
{
    marks_.reset();
    if (!editor_ || query_.isEmpty())
        return;
    // Example: with offsets 1000 to 5000 on screen and a selection of 3000 to 9000, only 3000 to
    // 5000 is scanned.
    auto [from, to] = EditorFind::visibleRange(editor_);
    if (inSelection_) {
        const auto [start, end] = EditorFind::scope(editor_);
        from = std::max(from, start);
        to = std::min(to, end);
    }
    // Marks off the screen go; those on it are put right as the scan goes. A mark that is
    // already there is not made again, so that after a key with nothing new the editor has
    // nothing to draw again.
    const qint64 length = editor_->SendScintilla(S::SCI_GETLENGTH);
    // Marks outside the range go now, while marks inside stay until runMarks reaches them. When
    // the selection lies off screen, from >= to, and the two clears together cover the whole text.
    ClearIndicator(editor_, EditorFind::MarkIndicator, 0, std::min(from, length));
    ClearIndicator(editor_, EditorFind::MarkIndicator, std::max(from, to), length);
    marked_ = from;
    markEnd_ = to;
    if (from >= to)
        return;
    // The matches are kept and marked afterwards: the search may run on another thread.
    marks_ = std::make_unique<SearchScan>(EditorFind::scanSource(editor_, query_, scopeEnd()), from,
                                          to, [this](const ByteMatch& m) {
                                              // Zero-length matches, such as those of an
                                              // anchor-only pattern, get no mark.
                                              if (m.end > m.start)
                                                  found_.push_back(m);
                                              return true;
                                          });
}

void FindMarks::startCount()
{
    count_.reset();
    if (!editor_ || query_.isEmpty())
        return;
    // The count covers the whole scope, unlike marking, which covers only the screen.
    const qint64 from = inSelection_ ? EditorFind::scope(editor_).first : 0;
    const qint64 to = scopeEnd();
    // The callback keeps nothing; the total is read from visited() when the scan ends.
    count_ = std::make_unique<SearchScan>(EditorFind::scanSource(editor_, query_, to), from, to,
                                          [](const ByteMatch&) { return true; });
    // countShown_ stays false until a slice ends unfinished and shows progress, which is what
    // countingShown reports.
    countShown_ = false;
    if (!pump_.isActive())
        pump_.start();
}

void FindMarks::pump()
{
    // A pending request always becomes a fresh scan from the top of the visible range.
    if (marksWanted_) {
        marksWanted_ = false;
        startMarks();
    }
    bool more = false;
    // more is true while either scan is unfinished; the timer stops only when both are finished or
    // absent.
    if (marks_)
        more = !runMarks(marksBudgetMs_) || more;
    if (count_)
        more = !runCount(countBudgetMs_) || more;
    if (!more)
        pump_.stop();
}

bool FindMarks::runMarks(qint64 budgetMs)
{
    const bool ended = EditorFind::runScan(*marks_, query_, budgetMs);
    // Each new match clears the stretch from the previous mark up to itself and is then marked, so
    // stale marks between matches disappear. marked_ moves to the match's end, so the next slice
    // goes on from there.
    for (const ByteMatch& m : found_) {
        ClearIndicator(editor_, EditorFind::MarkIndicator, marked_, m.start);
        FillIndicator(editor_, EditorFind::MarkIndicator, m.start, m.end - m.start);
        marked_ = m.end;
    }
    found_.clear();
    if (!ended)
        return false;
    // Once the scan ends, the marks after the last match up to the end of the visible range
    // belonged to matches that no longer exist.
    ClearIndicator(editor_, EditorFind::MarkIndicator, marked_, markEnd_);
    marks_.reset();
    return true;
}

bool FindMarks::runCount(qint64 budgetMs)
{
    // An unfinished count shows its percentage and asks for another turn.
    if (!EditorFind::runScan(*count_, query_, budgetMs)) {
        countShown_ = true;
        Q_EMIT countText(CountingText(count_->percent()));
        return false;
    }
    const qint64 n = count_->visited();
    count_.reset();
    // The finished total is worded according to whether it covers the selection or the page.
    Q_EMIT countText(MatchCountText(n, inSelection_));
    return true;
}

/*
 * Runs the find bar's searches and replacements on the editor and owns the bar, which it creates
 * on first use, together with the FindMarks that mark and count matches. Find and replace-all each
 * become a Job around a SearchScan: startJob steps it inside a first time budget, and if that is
 * not enough the timer pump steps it between events while the bar shows progress. A find that
 * reaches the end of its range without a match may wrap once and search from the other end back to
 * where it began. The editor's own edits set changingText_, so only outside edits stop a running
 * job. Status text and the count from FindMarks are combined into the bar's single message line,
 * or sent to the status bar while the bar is closed.
 */
#include "editing/FindController.h"

#include "core/CommandNames.h"
#include "editing/FindBar.h"
#include "editing/FindMarks.h"
#include "kit/Commands.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/EventHook.h"
#include "kit/Workbench.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <limits>

namespace {

using S = QsciScintilla;

// A selection up to this long, within one line, becomes the pattern when the bar opens.
constexpr qint64 LongestPatternBytes = 1000;

// Casts to the parameter types of SendScintilla so callers can pass qint64 positions.
qint64 send(QsciScintilla& e, unsigned int message, qint64 w = 0, qint64 l = 0)
{
    return e.SendScintilla(message, static_cast<unsigned long>(w), static_cast<long>(l));
}

}  // namespace

struct FindController::Job {
    enum class Kind { Find, ReplaceAll };
    Kind kind = Kind::Find;
    bool backward = false;
    bool mayWrap = false;
    bool wrapped = false;  // the second pass, from the other end of the range
    // What the scan searches for, built by makeQuery from the bar's pattern and ticks.
    EditorFind::Query query;
    qint64 origin = 0;  // where the search began
    qint64 rangeStart = 0;
    qint64 rangeEnd = 0;
    // With 0..1000 and a first pass of 600 bytes done, a second pass of 400 at 50% gives (600 +
    // 200) × 100 / 1000 = 80%.
    qint64 doneBefore = 0;  // bytes the first pass went through, once wrapped
    std::unique_ptr<SearchScan> scan;
    // Length of the current pass only; the first pass's length moves into doneBefore when the
    // search wraps.
    qint64 scanBytes = 0;
    ByteMatch found;
    std::vector<Piece> pieces;
    // Fields from here to ownTexts are used only by ReplaceAll jobs.
    QString replacement;
    bool regex = false;
    bool inSelection = false;
    bool ownTexts = false;  // each match has its own replacement (groups of a regular expression)

    int percent() const
    {
        // At least 1, so an empty range does not divide by zero.
        const qint64 total = std::max<qint64>(1, rangeEnd - rangeStart);
        return int(
            std::min<qint64>(100, (doneBefore + scanBytes * scan->percent() / 100) * 100 / total));
    }
};

FindController::FindController(Workbench& wb)
    : QObject(&wb.editor)
    , wb_(wb)
    , marks_(new FindMarks(&wb.editor, this))
{
    EditorFind::prepareIndicators(&wb.editor);
    // Interval 0: the pump runs each time the event loop is otherwise idle.
    pump_.setInterval(0);
    connect(&pump_, &QTimer::timeout, this, &FindController::pump);
    connect(marks_, &FindMarks::countText, this, &FindController::setCountText);
    connect(&wb.editor, &QsciScintilla::textChanged, this, [this] {
        // Only outside edits stop a job; the controller's own replacements set changingText_
        // around themselves.
        if (job_ && !changingText_)
            stopJob(QStringLiteral("Ricerca interrotta: il testo è cambiato"));
    });
    // Esc in the editor stops a long search or count; otherwise it is the editor's.
    new EventHook(&wb.editor, [this](QEvent* e) {
        // Escape is taken from the editor only while a job runs or a count is shown; otherwise the
        // editor gets it as usual.
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape ||
            (!busy() && !marks_->countingShown()))
            return false;
        escape();
        return true;
    });
    if (wb.whenDocumentReplaced) {
        wb.whenDocumentReplaced(this, [this] {
            // A new document makes the job, the last match and the marks meaningless; the empty
            // reason leaves the message line blank.
            stopJob(QString());
            lastFound_ = {};
            refreshMarks();
        });
    }
}

FindController::~FindController() = default;

FindBar* FindController::ensureBar()
{
    if (bar_)
        return bar_;
    // Created hidden under the editor's parent, with the pattern and options kept while it did not
    // exist.
    bar_ = new FindBar(wb_.editor.parentWidget());
    bar_->hide();
    bar_->setOptions(options_);
    bar_->setPattern(pattern_);
    connect(bar_, &FindBar::findNext, this, &FindController::findNext);
    connect(bar_, &FindBar::findPrevious, this, &FindController::findPrevious);
    connect(bar_, &FindBar::replaceOne, this, &FindController::replaceOne);
    connect(bar_, &FindBar::replaceAll, this, &FindController::replaceAll);
    connect(bar_, &FindBar::escapePressed, this, &FindController::escape);
    connect(bar_, &FindBar::patternEdited, this, &FindController::patternEdited);
    connect(bar_, &FindBar::optionsChanged, this, &FindController::optionsEdited);
    if (wb_.placeUnderEditor)
        wb_.placeUnderEditor(bar_);
    return bar_;
}

void FindController::showBar()
{
    ensureBar();
    if (bar_->isVisible())
        return;
    // History and marks are refreshed only when the bar becomes visible; refreshMarks has to come
    // after show() because it does nothing while the bar is hidden.
    bar_->setHistory(patterns_.patterns(), replacements_.patterns());
    bar_->show();
    refreshMarks();
}

void FindController::openBar()
{
    ensureBar();
    EditorText& e = wb_.editor;
    const qint64 start = send(e, S::SCI_GETSELECTIONSTART);
    const qint64 end = send(e, S::SCI_GETSELECTIONEND);
    const bool oneLine = send(e, S::SCI_LINEFROMPOSITION, start) ==
        send(e, S::SCI_LINEFROMPOSITION, end);
    // Only the length is asked of a long selection: it is never read. A match the bar found
    // leaves the pattern as it is (a regular expression would become the text it found).
    const bool found = lastFound_ == ByteMatch{start, end};
    // For example, selecting "foo" within one line makes "foo" the pattern; with the regex tick
    // on, LiteralPattern is told so.
    if (start < end && oneLine && end - start <= LongestPatternBytes && !found) {
        bar_->setPattern(LiteralPattern(SelectedText(&e), bar_->options().regex));
    } else if (!oneLine && bar_->options().inSelection) {
        // A selection across lines with the selection tick already on becomes the new search scope
        // instead of the pattern.
        EditorFind::setScope(&e, start, end);
        refreshMarks();
    }
    showBar();
    bar_->focusPattern();
}

void FindController::escape()
{
    // Escape stops what is running first, then the count, and only then closes the bar.
    if (busy()) {
        stopJob(QStringLiteral("Ricerca fermata"));
        return;
    }
    if (marks_->countingShown()) {
        marks_->stopCounting();
        return;
    }
    if (bar_ && bar_->isVisible()) {
        bar_->hide();
        marks_->clear();
        if (bar_->options().inSelection) {
            FindOptions o = bar_->options();
            o.inSelection = false;
            // setOptions emits nothing, so optionsEdited will not run; the scope is cleared here
            // directly.
            bar_->setOptions(o);
            EditorFind::clearScope(&wb_.editor);
        }
        status_.clear();
        wb_.editor.setFocus();
    }
}

void FindController::takeFromBar()
{
    // Without a bar, the stored pattern, replacement and options stay as they are.
    if (!bar_)
        return;
    pattern_ = bar_->pattern();
    replacement_ = bar_->replacement();
    options_ = bar_->options();
}

void FindController::patternEdited()
{
    status_.clear();
    statusProblem_ = false;
    refreshMarks();
}

void FindController::optionsEdited()
{
    // Read before takeFromBar overwrites options_, so a change of the selection tick can be
    // detected.
    const bool wasInSelection = options_.inSelection;
    takeFromBar();
    status_.clear();
    statusProblem_ = false;
    if (options_.inSelection != wasInSelection)
        selectionTicked(options_.inSelection);
    refreshMarks();
}

void FindController::selectionTicked(bool on)
{
    EditorText& e = wb_.editor;
    if (!on) {
        EditorFind::clearScope(&e);
        return;
    }
    const qint64 start = send(e, S::SCI_GETSELECTIONSTART);
    const qint64 end = send(e, S::SCI_GETSELECTIONEND);
    if (start < end) {
        EditorFind::setScope(&e, start, end);
        return;
    }
    // Nothing is selected: the tick is turned back off quietly and the user is told why.
    options_.inSelection = false;
    bar_->setOptions(options_);
    setStatus(QStringLiteral("Selezionare prima il testo in cui cercare"), true);
}

void FindController::refreshMarks()
{
    if (!bar_ || !bar_->isVisible())
        return;
    takeFromBar();
    // An invalid pattern clears the marks and the count, so no stale count is appended to the
    // problem message.
    if (const std::optional<QString> problem = PatternProblem(pattern_, options_)) {
        marks_->clear();
        countText_.clear();
        setStatus(*problem, true);
        return;
    }
    marks_->setQuery(EditorFind::makeQuery(pattern_, options_), options_.inSelection);
}

bool FindController::prepare(EditorFind::Query& query)
{
    takeFromBar();
    // An empty pattern fails without a message; find then opens the bar.
    if (pattern_.isEmpty())
        return false;
    if (const std::optional<QString> problem = PatternProblem(pattern_, options_)) {
        setStatus(*problem, true);
        return false;
    }
    const auto [start, end] = range();
    // The selection tick is on but its scope has become empty, for example after its text was
    // deleted.
    if (options_.inSelection && start >= end) {
        setStatus(QStringLiteral("Il testo in cui cercare non c'è più: selezionarlo e spuntare di "
                                 "nuovo \"Nella selezione\""),
                  true);
        return false;
    }
    query = EditorFind::makeQuery(pattern_, options_);
    // Only a pattern that can run is added to the history.
    patterns_.remember(pattern_);
    if (bar_)
        bar_->setHistory(patterns_.patterns(), replacements_.patterns());
    return true;
}

std::pair<qint64, qint64> FindController::range() const
{
    if (options_.inSelection)
        return EditorFind::scope(&wb_.editor);
    // Without the selection tick, the range is the whole document in bytes.
    return {0, send(wb_.editor, S::SCI_GETLENGTH)};
}

void FindController::find(bool backward)
{
    auto job = std::make_unique<Job>();
    if (!prepare(job->query)) {
        if (pattern_.isEmpty())
            openBar();
        return;
    }
    EditorText& e = wb_.editor;
    std::tie(job->rangeStart, job->rangeEnd) = range();
    const qint64 selStart = send(e, S::SCI_GETSELECTIONSTART);
    const qint64 selEnd = send(e, S::SCI_GETSELECTIONEND);
    // Forward searches start at the selection's end, backward ones at its start, kept inside the
    // range.
    qint64 from = std::clamp(backward ? selStart : selEnd, job->rangeStart, job->rangeEnd);
    // An empty match is left behind by one character, or it would be found again.
    if (!backward && selStart == selEnd && lastFound_ == ByteMatch{selEnd, selEnd})
        from = std::min(job->rangeEnd, qint64(send(e, S::SCI_POSITIONAFTER, from)));
    job->backward = backward;
    job->mayWrap = options_.wrap;
    job->origin = from;
    // A backward scan needs the text only up to its starting point.
    const qint64 limit = backward ? from : job->rangeEnd;
    job->scanBytes = backward ? from - job->rangeStart : job->rangeEnd - from;
    job->scan = std::make_unique<SearchScan>(EditorFind::scanSource(&e, job->query, limit), from,
                                             backward ? job->rangeStart : job->rangeEnd,
                                             [j = job.get()](const ByteMatch& m) {
                                                 j->found = m;
                                                 return false;
                                             });
    startJob(std::move(job));
}

void FindController::replaceOne()
{
    EditorFind::Query query;
    if (!prepare(query))
        return;
    rememberReplacement();
    EditorText& e = wb_.editor;
    const qint64 a = send(e, S::SCI_GETSELECTIONSTART);
    const qint64 b = send(e, S::SCI_GETSELECTIONEND);
    const auto [start, end] = range();
    // The selection is replaced only when it lies in the range and is itself a match; otherwise
    // the replacement is skipped and this only finds the next match.
    if (a >= start && b <= end && EditorFind::isMatch(&e, query, a, b)) {
        const QByteArray text = replacementFor({a, b}, replacement_, options_.regex);
        qint64 after = 0;
        {
            changingText_ = true;
            // The replacement is a single undo step, and changingText_ keeps the textChanged
            // handler from treating it as an outside edit.
            const UndoGroup step(&e);
            after = ReplaceRange(&e, a, b, text);
            changingText_ = false;
        }
        if (options_.inSelection)
            EditorFind::setScope(&e, start, end + after - b);
        send(e, S::SCI_SETSEL, after, after);
        lastFound_ = {after, after};
    }
    find(false);
}

QByteArray FindController::replacementFor(const ByteMatch& match, const QString& replacement,
                                          bool regex) const
{
    if (!regex)
        return replacement.toUtf8();
    // Reads from the editor only the groups the replacement names, for the match's own bytes.
    const QStringList groups = EditorFind::matchGroups(&wb_.editor, match,
                                                       GroupsNamed(replacement));
    return ExpandReplacement(replacement, groups).toUtf8();
}

void FindController::rememberReplacement()
{
    replacements_.remember(replacement_);
    if (bar_)
        bar_->setHistory(patterns_.patterns(), replacements_.patterns());
}

void FindController::replaceAll()
{
    auto job = std::make_unique<Job>();
    if (!prepare(job->query))
        return;
    rememberReplacement();
    job->kind = Job::Kind::ReplaceAll;
    job->replacement = replacement_;
    job->regex = options_.regex;
    job->inSelection = options_.inSelection;
    std::tie(job->rangeStart, job->rangeEnd) = range();
    job->scanBytes = job->rangeEnd - job->rangeStart;
    // Only a regex replacement that names groups needs its own text per match; the others all use
    // the same plain text in finishReplaceAll.
    job->ownTexts = job->regex && !GroupsNamed(job->replacement).isEmpty();
    job->scan = std::make_unique<SearchScan>(
        EditorFind::scanSource(&wb_.editor, job->query, job->rangeEnd), job->rangeStart,
        job->rangeEnd, [this, j = job.get()](const ByteMatch& m) {
            // A match's groups are read right after the search that found it.
            j->pieces.push_back(
                {m.start, m.end,
                 j->ownTexts ? replacementFor(m, j->replacement, true) : QByteArray()});
            return true;
        });
    startJob(std::move(job));
}

void FindController::startJob(std::unique_ptr<Job> job)
{
    // A new job replaces any earlier one, and its pump stops.
    pump_.stop();
    job_ = std::move(job);
    QElapsedTimer clock;
    clock.start();
    // Each call gets what remains of the first budget, since the loop continues after advance
    // returns false to set up a wrap.
    while (!advance(*job_, std::max<qint64>(0, firstBudgetMs_ - clock.elapsed()))) {
        if (clock.elapsed() >= firstBudgetMs_) {
            // Too long to wait for: it goes on between the events, its progress in the bar.
            showBar();
            setStatus(SearchingText(job_->percent()));
            pump_.start();
            return;
        }
    }
    finishJob();
}

void FindController::pump()
{
    if (!job_) {
        pump_.stop();
        return;
    }
    if (!advance(*job_, turnBudgetMs_)) {
        setStatus(SearchingText(job_->percent()));
        return;
    }
    finishJob();
}

void FindController::finishJob()
{
    pump_.stop();
    // Moved out before finishing, so job_ is already null while finishReplaceAll edits the text.
    const std::unique_ptr<Job> done = std::move(job_);
    if (done->kind == Job::Kind::Find)
        finishFind(*done);
    else
        finishReplaceAll(*done);
}

bool FindController::advance(Job& job, qint64 budgetMs)
{
    // Runs the scan for at most budgetMs; false means this pass is not finished yet.
    if (!EditorFind::runScan(*job.scan, job.query, budgetMs))
        return false;
    // Done unless a find found nothing, may wrap, and has not wrapped yet.
    if (job.kind != Job::Kind::Find || job.found.found() || !job.mayWrap || job.wrapped)
        return true;
    // Once round from the other end of the range, back to where the search began.
    job.wrapped = true;
    job.doneBefore = job.scanBytes;
    const qint64 from = job.backward ? job.rangeEnd : job.rangeStart;
    // Forward from 700 in 0..1000: the first pass covered 700..1000 (300 bytes), and the second
    // scans 0..700 (700 bytes).
    job.scanBytes = job.backward ? job.rangeEnd - job.origin : job.origin - job.rangeStart;
    job.scan = std::make_unique<SearchScan>(
        EditorFind::scanSource(&wb_.editor, job.query, job.rangeEnd), from, job.origin,
        [j = &job](const ByteMatch& m) {
            j->found = m;
            return false;
        });
    // False even though a new pass exists, so the caller keeps stepping.
    return false;
}

void FindController::finishFind(Job& job)
{
    EditorText& e = wb_.editor;
    if (!job.found.found()) {
        lastFound_ = {};
        // With wrapping on, the whole range was searched; without it, only up to one end.
        const QString why = job.mayWrap ? QStringLiteral("Testo non trovato")
            : job.backward ? QStringLiteral("Nessun'altra corrispondenza fino all'inizio")
                           : QStringLiteral("Nessun'altra corrispondenza fino alla fine");
        setStatus(why, true);
        return;
    }
    const ByteMatch m = job.found;
    lastFound_ = m;
    // The match's line is made visible before it is selected and scrolled to.
    send(e, S::SCI_ENSUREVISIBLE, send(e, S::SCI_LINEFROMPOSITION, m.start));
    send(e, S::SCI_SETSEL, m.start, m.end);
    send(e, S::SCI_SCROLLRANGE, m.start, m.end);
    if (!job.wrapped)
        setStatus(QString());
    else
        setStatus(job.backward ? QStringLiteral("Ricominciato dalla fine")
                               : QStringLiteral("Ricominciato dall'inizio"));
}

void FindController::finishReplaceAll(Job& job)
{
    const std::vector<Piece>& pieces = job.pieces;
    if (pieces.empty()) {
        // No matches: nothing is changed and the count shown is 0.
        setStatus(ReplacedCountText(0));
        return;
    }
    EditorText& e = wb_.editor;
    const qint64 first = pieces.front().start;
    const qint64 last = pieces.back().end;
    // The old bytes from the first match to the end of the last, read before the single
    // replacement below.
    const auto* old = reinterpret_cast<const char*>(
        send(e, S::SCI_GETRANGEPOINTER, first, last - first));
    const QByteArray plain = job.replacement.toUtf8();
    QByteArray text;
    text.reserve(last - first + qsizetype(pieces.size()) * plain.size());
    qint64 at = first;
    // Relies on the pieces being in ascending, non-overlapping order: with pieces 2..4 and 8..9
    // and replacement "XY", the text becomes "XY", then the old bytes 4..8, then "XY", replacing
    // 2..9.
    for (const Piece& p : pieces) {
        text.append(old + (at - first), p.start - at);
        text.append(job.ownTexts ? p.text : plain);
        at = p.end;
    }
    {
        changingText_ = true;
        const UndoGroup step(&e);
        ReplaceRange(&e, first, last, text);
        changingText_ = false;
    }
    if (job.inSelection)
        EditorFind::setScope(&e, job.rangeStart, job.rangeEnd + text.size() - (last - first));
    // Matches found before the replacement no longer point at the same text.
    lastFound_ = {};
    setStatus(ReplacedCountText(qint64(pieces.size())));
}

void FindController::stopJob(const QString& why)
{
    if (!job_)
        return;
    job_.reset();
    pump_.stop();
    // The reason may be empty, which clears the message.
    setStatus(why);
}

void FindController::setBudgets(qint64 firstMs, qint64 turnMs)
{
    firstBudgetMs_ = firstMs;
    turnBudgetMs_ = turnMs;
    // The marks use the turn budget for both of theirs.
    marks_->setBudgets(turnMs, turnMs);
}

void FindController::finishNow()
{
    while (job_) {
        // A budget so large that each pass finishes in one call; the loop is still needed because
        // advance returns false once to start a wrap.
        if (advance(*job_, std::numeric_limits<qint64>::max() / 2))
            finishJob();
    }
    marks_->finishNow();
}

void FindController::setStatus(const QString& text, bool problem)
{
    status_ = text;
    statusProblem_ = problem;
    showMessages();
    // With the bar closed (F3), what happened goes to the status bar.
    if (!text.isEmpty() && (!bar_ || !bar_->isVisible()) && wb_.showStatusNote)
        wb_.showStatusNote(text);
}

void FindController::setCountText(const QString& text)
{
    countText_ = text;
    showMessages();
}

void FindController::showMessages()
{
    if (!bar_)
        return;
    QString line = status_;
    // The count is left out when the status is a problem, so an error is not followed by a count.
    if (!countText_.isEmpty() && !statusProblem_)
        line += (line.isEmpty() ? QString() : QStringLiteral(" - ")) + countText_;
    bar_->setMessage(line, statusProblem_);
}

void installFindCommands(Workbench& wb)
{
    // Owned by the editor through the constructor's parent, so it is never deleted here.
    auto* find = new FindController(wb);
    wb.commands.setHandler(Cmd::Find, [find] { find->openBar(); });
    wb.commands.setHandler(Cmd::FindNext, [find] { find->findNext(); });
    wb.commands.setHandler(Cmd::FindPrevious, [find] { find->findPrevious(); });
}

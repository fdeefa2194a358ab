/*
 * Spell-checks the text visible in the editor and underlines misspelt words with an indicator.
 * Edits and scrolls restart a single-shot idle timer; when it fires, checkVisible starts loading
 * the speller in a worker thread if there is none, else widens each visible range to whole words,
 * lists its words and clears its old marks. runSlice then checks words for about sliceMs_ per
 * call, marks the wrong ones and rearms a zero-interval timer until all ranges are done, then
 * emits checked. Each change drops the pending ranges, whose positions no longer hold; a context
 * menu on a marked word offers suggestions and adding the word to the personal list.
 */
#include "assist/SpellCheck.h"

#include "assist/EditorMarks.h"
#include "assist/SpellText.h"
#include "assist/Speller.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/EventHook.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include <QContextMenuEvent>
#include <cctype>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QStandardPaths>
#include <QThread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
using S = QsciScintilla;

// A byte that may be part of a word: a letter, a digit, a reference's "&...;", an apostrophe
// or any byte of a character beyond ASCII.
bool inWord(long byte)
{
    // Bytes of 0x80 and up are lead and continuation bytes of UTF-8, so a word with accented
    // letters is never cut inside a character.
    const auto c = uchar(byte);
    return c >= 0x80 || std::isalnum(c) || c == '&' || c == ';' || c == '#' || c == '\'';
}

// `pos` moved by `step` (-1 or 1) to the edge of the word it cuts, at most `most` bytes.
long wordEdge(EditorText* e, long pos, int step, long most)
{
    // Stops at the document's ends, at the first non-word byte or after `most` bytes: in "ciao
    // mondo" from 7 going back, bytes 6 and 5 are letters and 4 is a space, so 5 comes back.
    const long length = e->SendScintilla(S::SCI_GETLENGTH);
    for (long moved = 0; moved < most; ++moved) {
        // Going back tests the byte before pos and going forward the byte at pos, so the result
        // lies on the edge between a word byte and the next byte.
        const long at = step < 0 ? pos - 1 : pos;
        if (at < 0 || at >= length || !inWord(e->SendScintilla(S::SCI_GETCHARAT, at)))
            break;
        pos += step;
    }
    return pos;
}
}  // namespace

SpellCheck::SpellCheck(Workbench& bench)
    : QObject(&bench.editor)
    , bench_(bench)
{
    EditorMarks::prepare(&bench.editor);
    // Single-shot so one pause gives one check; checkVisible puts back the IdleMs interval after
    // the zero-delay start used for a replaced document.
    idle_.setSingleShot(true);
    idle_.setInterval(IdleMs);
    connect(&idle_, &QTimer::timeout, this, &SpellCheck::checkVisible);
    slice_.setSingleShot(true);
    slice_.setInterval(0);
    connect(&slice_, &QTimer::timeout, this, &SpellCheck::runSlice);
    // Each change or scroll only restarts the timer: the check waits for a pause.
    connect(&bench.editor, &QsciScintilla::textChanged, this, &SpellCheck::schedule);
    connect(&bench.editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (S::SC_UPDATE_V_SCROLL | S::SC_UPDATE_H_SCROLL))
            schedule();
    });
    // A page just opened has no typing to wait for: its screen is checked as soon as the
    // events let it, not after the pause.
    if (bench.whenDocumentReplaced) {
        bench.whenDocumentReplaced(this, [this] {
            if (!enabled_)
                return;
            stopChecking();
            // Pending ranges of the previous text are dropped first; start(0) also sets the
            // interval to zero until checkVisible restores it.
            idle_.start(0);
        });
    }
    // The mouse's menu comes to the text area, the keyboard's to the editor.
    for (QWidget* target : {static_cast<QWidget*>(&bench.editor), bench.editor.viewport()}) {
        // showMenu returns false where there is no marked word, and that result is what the hook
        // gets back.
        new EventHook(target, [this, target](QEvent* e) {
            return e->type() == QEvent::ContextMenu &&
                showMenu(static_cast<QContextMenuEvent&>(*e), target);
        });
    }
}

SpellCheck::~SpellCheck()
{
    // The loader may still be running; waiting before deleting it keeps a running QThread from
    // being destroyed.
    if (loader_) {
        loader_->wait();
        delete loader_.data();
    }
}

QString SpellCheck::personalListPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("parole.txt"));
}

void SpellCheck::setEnabled(bool on)
{
    enabled_ = on;
    if (on) {
        schedule();
    } else {
        // Resetting the interval keeps a zero-delay start left from a replaced document from
        // applying to the next schedule.
        idle_.stop();
        idle_.setInterval(IdleMs);
        stopChecking();
        // Marks are cleared over the whole document, not just the visible part.
        ClearIndicator(&bench_.editor, EditorMarks::SpellIndicator, 0,
                       bench_.editor.SendScintilla(S::SCI_GETLENGTH));
    }
}

void SpellCheck::useSpeller(std::unique_ptr<Speller> speller)
{
    // checkVisible starts a background load only when no speller is set, so one installed here is
    // used as is.
    speller_ = std::move(speller);
}

void SpellCheck::schedule()
{
    // The positions of a check under way are out of date.
    stopChecking();
    if (enabled_)
        idle_.start();
}

void SpellCheck::loadInBackground()
{
    // Checks that run while a load is under way return here instead of starting a second load.
    if (loading_)
        return;
    loading_ = true;
    // The worker fills a shared slot, not speller_, so speller_ is touched only on the window
    // thread; each lambda's copy keeps the slot alive until both are done.
    auto loaded = std::make_shared<std::unique_ptr<Speller>>();
    QThread* worker = QThread::create([loaded] {
        *loaded = std::make_unique<Speller>(Speller::defaultDictionary(), personalListPath());
#if defined(__GLIBC__)
        // Loading leaves freed blocks behind in this thread's heap; they go back to the system.
        malloc_trim(0);
#endif
    });
    // finished is emitted on the worker thread and this object lives on the window thread, so the
    // handler runs there through a queued call.
    connect(worker, &QThread::finished, this, [this, worker, loaded] {
        worker->deleteLater();
        speller_ = std::move(*loaded);
        checkVisible();
    });
    loader_ = worker;
    worker->start(QThread::LowPriority);
}

void SpellCheck::checkVisible()
{
    idle_.setInterval(IdleMs);
    stopChecking();
    if (!enabled_)
        return;
    // Without a speller the check ends here; the load's finished handler calls checkVisible again.
    if (!speller_) {
        loadInBackground();
        return;
    }
    EditorText* e = &bench_.editor;
    words_ = 0;
    bytesRead_ = 0;
    for (const EditorMarks::Range& visible : EditorMarks::visibleRows(e, SlackBytes)) {
        // A word cut by an edge is read whole; a little text before tells whether the range
        // begins inside a tag.
        Pending p;
        // Up to LongestWord * 4 bytes covers a word of LongestWord characters at up to four UTF-8
        // bytes each.
        p.from = wordEdge(e, visible.from, -1, LongestWord * 4);
        p.to = wordEdge(e, visible.to, 1, LongestWord * 4);
        // Up to 4096 bytes before the range are read as context but not checked: a range from 1000
        // reads from 0, one from 10000 reads from 5904.
        p.textAt = qMax(0L, p.from - 4096);
        p.utf8 = EditorMarks::bytes(e, p.textAt, p.to);
        p.text = QString::fromUtf8(p.utf8);
        // SpellScanStart and the word list work in characters of the decoded text, so the range's
        // byte offset is converted by decoding the bytes before it.
        const qsizetype visibleChar = QString::fromUtf8(p.utf8.first(p.from - p.textAt)).size();
        const qsizetype start = SpellScanStart(p.text, visibleChar);
        // Shifting by `start` makes word starts count from the start of p.text, the frame
        // byteOffsets later maps onto p.utf8.
        p.words = SpellWords(QStringView(p.text).mid(start));
        for (SpellWord& w : p.words)
            w.start += start;
        // The marks of the range go now; the words found wrong come back slice by slice.
        ClearIndicator(e, EditorMarks::SpellIndicator, p.from, p.to);
        words_ += p.words.size();
        bytesRead_ += p.utf8.size();
        pending_.append(std::move(p));
    }
    // The first slice runs at once, inside this call; only the rest waits for the timer.
    slices_ = 0;
    runSlice();
}

void SpellCheck::stopChecking()
{
    slice_.stop();
    pending_.clear();
}

void SpellCheck::runSlice()
{
    ++slices_;
    QElapsedTimer clock;
    clock.start();
    EditorText* e = &bench_.editor;
    qsizetype looked = 0;
    // Words longer than LongestWord count as correct and are never marked.
    const auto isCorrect = [this](const QString& w) {
        return w.size() > LongestWord || speller_->check(w);
    };
    while (!pending_.isEmpty()) {
        Pending& p = pending_.first();
        QList<qsizetype> places;
        // At least one word is looked at per call even when the clock has already passed sliceMs_,
        // so every slice makes progress.
        while (p.next < p.words.size() && (looked == 0 || clock.elapsed() < sliceMs_)) {
            const SpellWord& w = p.words[p.next++];
            ++looked;
            // Each word goes through MisspeltWords alone so the clock is checked between words; a
            // wrong word adds its start and end character offsets as a pair.
            if (!MisspeltWords({w}, isCorrect).isEmpty())
                places << w.start << w.start + w.length;
        }
        // Character offsets in p.text become byte offsets in p.utf8, and adding p.textAt makes
        // them document positions; pairs are read two at a time.
        const QList<long> bytes = EditorMarks::byteOffsets(p.utf8, places);
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            FillIndicator(e, EditorMarks::SpellIndicator, p.textAt + bytes[i],
                          bytes[i + 1] - bytes[i]);
        // An unfinished range stays first in the queue with its next index, so the following slice
        // resumes at the same word.
        if (p.next < p.words.size())
            break;
        pending_.removeFirst();
    }
    lastSliceWords_ = looked;
    if (!pending_.isEmpty()) {
        // The rest after the events: the window answers in between.
        slice_.start();
        return;
    }
    Q_EMIT checked();
}

bool SpellCheck::showMenu(QContextMenuEvent& event, QWidget* target)
{
    EditorText* e = &bench_.editor;
    long pos = CaretPosition(e);
    // A keyboard menu uses the caret; a mouse menu uses the character under the pointer, mapped
    // from whichever widget got the event, and -1 when the point is off the text.
    if (event.reason() == QContextMenuEvent::Mouse) {
        const QPoint at = e->viewport()->mapFrom(target, event.pos());
        pos = e->SendScintilla(S::SCI_POSITIONFROMPOINTCLOSE, long(at.x()), long(at.y()));
    }
    // No spelling menu comes up when the check is off, the speller is not loaded, or the place is
    // not marked.
    if (!enabled_ || !speller_ || pos < 0 ||
        !e->SendScintilla(S::SCI_INDICATORVALUEAT, long(EditorMarks::SpellIndicator), pos))
        return false;
    const long from = e->SendScintilla(S::SCI_INDICATORSTART, EditorMarks::SpellIndicator, pos);
    const long to = e->SendScintilla(S::SCI_INDICATOREND, EditorMarks::SpellIndicator, pos);
    // The indicator's run around pos is the marked word; the first word found in it is the one
    // looked up.
    const QList<SpellWord> words = SpellWords(QString::fromUtf8(EditorMarks::bytes(e, from, to)));
    if (words.isEmpty())
        return false;
    // The editor's own menu is kept with the spelling actions above it; the unique_ptr deletes it
    // once popupMenu returns.
    std::unique_ptr<QMenu> menu(e->createStandardContextMenu());
    menu->setObjectName(QStringLiteral("SpellMnu"));
    fillMenu(*menu, from, to, words.first().text);
    bench_.platform.popupMenu(*menu, event.globalPos());
    return true;
}

void SpellCheck::fillMenu(QMenu& menu, long from, long to, const QString& word)
{
    // value(0) gives null on an empty menu, and inserting before null appends, so the order holds
    // either way.
    QAction* first = menu.actions().value(0);
    const QStringList suggestions = speller_->suggest(word);
    for (const QString& s : suggestions) {
        QAction* a = new QAction(s, &menu);
        // from and to are captured by value: the replacement uses the range as it was when the
        // menu was built.
        connect(a, &QAction::triggered, this, [this, from, to, s] { replaceWord(from, to, s); });
        menu.insertAction(first, a);
    }
    if (suggestions.isEmpty()) {
        QAction* none = new QAction(QStringLiteral("(nessun suggerimento)"), &menu);
        none->setEnabled(false);
        menu.insertAction(first, none);
    }
    QAction* add = new QAction(QStringLiteral("Aggiungi al dizionario"), &menu);
    add->setObjectName(QStringLiteral("AddWordMnu"));
    connect(add, &QAction::triggered, this, [this, word] {
        if (!speller_->addWord(word))
            bench_.platform.messageBox(bench_.dialogParent, QStringLiteral("Attenzione"),
                                       QStringLiteral("Impossibile scrivere l'elenco delle "
                                                      "parole personali:\n") +
                                           personalListPath(),
                                       Platform::Icon::Exclamation, Platform::Buttons::Ok);
        // checkVisible runs whether or not the list was written, so the word's marks are refreshed
        // in both cases.
        checkVisible();
    });
    menu.insertAction(first, add);
    menu.insertSeparator(first);
}

void SpellCheck::replaceWord(long from, long to, const QString& suggestion)
{
    EditorText* e = &bench_.editor;
    // The suggestion goes through SpellReplacement with the accent-conversion setting before being
    // encoded as UTF-8.
    const QByteArray utf8 = SpellReplacement(suggestion,
                                             bench_.state.settings.options.accentConversion.isOn())
                                .toUtf8();
    {
        UndoGroup undo(e);
        ReplaceRange(e, from, to, utf8);
    }
    // The caret goes after the new text: its byte length, not the old word's, sets the end.
    MoveCaret(e, from + long(utf8.size()));
    // The screen is checked at once instead of after the pause, so the replaced word's mark goes.
    checkVisible();
}

/*
 * Runs the live preview beside the editor. setShown places the pane through the workbench, loads
 * the engine once and hooks the editor's signals. An edit restarts textTimer_. On timeout,
 * takeCopy copies the text's bytes, numbers the copy through updates_, marks it on the one-thread
 * pool marker_ and queues prepared back onto this object's thread. prepared either gives the page
 * to the engine or parks it in waitingPage_, which loaded hands over later. A caret moved in the
 * editor reaches the preview through caretTimer_, and a click in the preview moves the caret;
 * ownCaretAt_ keeps that move from echoing back.
 */
#include "preview/PreviewController.h"

#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "preview/EngineLoader.h"
#include "preview/PreviewMarkup.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewPolicy.h"

#include <QCheckBox>
#include <QMutexLocker>
#include <QSplitter>
#include <utility>

PreviewController::PreviewController(Workbench& wb)
    : QObject(&wb.editor)
    , wb_(wb)
{
    // The host is built once; its callbacks capture this and are handed to each engine created
    // later.
    host_ = makeHost();
    textTimer_.setSingleShot(true);
    textTimer_.setInterval(PauseMs);
    connect(&textTimer_, &QTimer::timeout, this, &PreviewController::takeCopy);
    caretTimer_.setSingleShot(true);
    caretTimer_.setInterval(CaretPauseMs);
    connect(&caretTimer_, &QTimer::timeout, this, &PreviewController::showCaret);
    nameTimer_.setInterval(NameCheckMs);
    connect(&nameTimer_, &QTimer::timeout, this, &PreviewController::checkName);
    // With a single thread, markings run one at a time.
    marker_.setMaxThreadCount(1);
}

PreviewController::~PreviewController()
{
    // The marking thread reports to this object; it finishes before the object goes.
    marker_.waitForDone();
    // Reset explicitly: host_ is declared after engine_ and would otherwise be destroyed first,
    // while the engine still holds its callbacks.
    engine_.reset();
}

PreviewController* PreviewController::of(Workbench& wb)
{
    return wb.editor.findChild<PreviewController*>(QString(), Qt::FindDirectChildrenOnly);
}

PreviewHost PreviewController::makeHost()
{
    PreviewHost host;
    host.request = [this](const QUrl& url) {
        const Page p = page();
        const PreviewPolicy::RequestAnswer answer = PreviewPolicy::DecideRequest(
            url, p.url, p.folder, allowRemote_);
        // Allowed requests return at once; only blocked ones are counted and reported.
        if (answer.verdict == PreviewPolicy::Verdict::BlockRemote)
            ++blockedRemote_;
        else if (answer.verdict == PreviewPolicy::Verdict::BlockLocal)
            ++blockedLocal_;
        else
            return answer;
        // One update of the header for a burst of blocked requests.
        if (!blockedShowPending_.exchange(true))
            QMetaObject::invokeMethod(this, &PreviewController::showBlocked, Qt::QueuedConnection);
        return answer;
    };
    host.navigation = [this](const QUrl& url, PreviewPolicy::Navigation kind, bool mainFrame) {
        const Page p = page();
        return PreviewPolicy::DecideNavigation(url, kind, mainFrame, p.url, p.folder, allowRemote_);
    };
    host.localFile = [this](const QUrl& url) {
        return PreviewPolicy::ReadableFile(url, page().folder);
    };
    host.clicked = [this](qint64 offset, bool inField) { clicked(offset, inField); };
    host.linkClicked = [this](const QUrl& url, bool inFrame) {
        const Page p = page();
        const PreviewPolicy::NavigationAnswer answer = PreviewPolicy::DecideNavigation(
            url, PreviewPolicy::Navigation::LinkClicked, !inFrame, p.url, p.folder, allowRemote_);
        if (answer.accept || answer.outside.isEmpty())
            return;
        // Not inside the engine's call: the browser's start may show a message.
        QTimer::singleShot(0, this, [this, address = answer.outside] {
            if (wb_.openInBrowser)
                wb_.openInBrowser(address);
        });
    };
    host.loaded = [this](bool ok) { loaded(ok); };
    // Deferred so that stopped(), which destroys the engine, runs after the engine's own call has
    // returned.
    host.stopped = [this] { QTimer::singleShot(0, this, &PreviewController::stopped); };
    return host;
}

PreviewController::Page PreviewController::page() const
{
    // The engine's callbacks read the page under this lock, and give() replaces it under the same
    // lock.
    QMutexLocker lock(&pageLock_);
    return page_;
}

bool PreviewController::isShown() const
{
    return pane_ && !pane_->isHidden();
}

void PreviewController::setShown(bool shown)
{
    // Hiding keeps the engine and the editor connections and only stops the timers, so showing the
    // pane again needs no reload.
    if (!shown) {
        if (pane_)
            pane_->hide();
        // The editor takes the whole width at once, not at the splitter's next layout.
        if (splitter_)
            splitter_->refresh();
        textTimer_.stop();
        caretTimer_.stop();
        nameTimer_.stop();
        return;
    }
    placePane();
    // placePane may fail: with no placeBesideEditor or a null splitter, nothing is shown.
    if (!pane_)
        return;
    pane_->show();
    splitter_->refresh();
    pane_->setHeader(PreviewPolicy::HeaderText(wb_.document.fileName));
    // Also runs again after the engine stopped or failed to load, so another showing retries.
    if (!engine_)
        startEngine();
    connectEditor();
    nameTimer_.start();
    updateNow();
}

void PreviewController::placePane()
{
    if (pane_ || !wb_.placeBesideEditor)
        return;
    // The pane is deleted again if the workbench cannot place it; a later showing retries.
    auto* pane = new PreviewPane;
    splitter_ = wb_.placeBesideEditor(pane);
    if (!splitter_) {
        delete pane;
        return;
    }
    pane_ = pane;
    connect(splitter_, &QSplitter::splitterMoved, this, &PreviewController::placeChanged);
    // Toggling remote content re-renders at once, so the new rule applies to the current page.
    connect(pane_->remoteTick(), &QCheckBox::toggled, this, [this](bool on) {
        allowRemote_ = on;
        updateNow();
    });
}

void PreviewController::startEngine()
{
    const EngineLoader::Result loaded = EngineLoader::load();
    // The remote tick is usable only while an engine exists.
    pane_->remoteTick()->setEnabled(loaded.create != nullptr);
    if (!loaded.create) {
        pane_->showMessage(loaded.error);
        return;
    }
    host_.openGl = loaded.openGl;
    engine_.reset(loaded.create(pane_->body(), host_));
    pane_->setView(engine_->widget());
    // Starts fresh bookkeeping for the new engine, so copies numbered for an earlier engine are
    // not matched against it.
    updates_ = PreviewUpdates();
}

void PreviewController::connectEditor()
{
    // Connects only once, however often the pane is shown.
    if (editorConnected_)
        return;
    editorConnected_ = true;
    EditorText& e = wb_.editor;
    connect(&e, &QsciScintilla::textChanged, this, &PreviewController::textChanged);
    connect(&e, &QsciScintillaBase::SCN_UPDATEUI, this, &PreviewController::changed);
    if (wb_.whenDocumentReplaced)
        wb_.whenDocumentReplaced(this, [this] { updateNow(); });
}

void PreviewController::textChanged()
{
    if (!isShown() || !engine_)
        return;
    edited_ = true;
    // Each keystroke restarts the single-shot timer, so the copy is taken PauseMs after the last
    // edit.
    textTimer_.start();
}

void PreviewController::changed(int updated)
{
    // The first notice after an edit comes with the caret the edit moved, if any: typing does
    // not pull the preview along, only a caret moved on its own does. (Colouring sets the
    // content flag too, so the flag alone cannot tell.)
    const bool edited = std::exchange(edited_, false);
    if (edited || !isShown() || !engine_ || !(updated & QsciScintillaBase::SC_UPDATE_SELECTION))
        return;
    // A caret placed by a click in the preview is recognised once and skipped, so the preview does
    // not scroll back to the element just clicked; the mark is cleared at the first selection
    // notice either way.
    if (ownCaretAt_ >= 0) {
        const bool ours = CaretPosition(&wb_.editor) == ownCaretAt_;
        ownCaretAt_ = -1;
        if (ours)
            return;
    }
    caretTimer_.start();
}

void PreviewController::updateNow()
{
    // Stops a pending copy, so the same text is not taken twice.
    textTimer_.stop();
    if (isShown() && engine_)
        takeCopy();
}

void PreviewController::takeCopy()
{
    QByteArray text = copyOfText(wb_.editor);
    const quint64 number = updates_.taken();
    // The name is captured with the text, so each page carries the name it had when copied.
    const QString fileName = wb_.document.fileName;
    marker_.start([this, number, fileName, text = std::move(text)] {
        QByteArray marked = PreviewMarkup::Mark(text);
        // Marking runs on the pool thread; the result is queued back to this object's thread,
        // where updates_ and the engine are used.
        QMetaObject::invokeMethod(
            this,
            [this, number, fileName, marked = std::move(marked)] {
                prepared(number, marked, fileName);
            },
            Qt::QueuedConnection);
    });
}

QByteArray PreviewController::copyOfText(QsciScintillaBase& editor)
{
    const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // One extra byte holds the NUL that SCI_GETTEXTRANGE writes after the range. For a 5-byte
    // text, the buffer has 6 bytes and is truncated back to 5.
    QByteArray text(length + 1, Qt::Uninitialized);
    editor.SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, 0L, length, text.data());
    text.truncate(length);
    return text;
}

void PreviewController::prepared(quint64 number, const QByteArray& marked, const QString& fileName)
{
    // A copy that finishes after the engine stopped is dropped.
    if (!engine_)
        return;
    // Shown at once when updates_ accepts this number; otherwise it is parked only if it is the
    // copy updates_ reports as waiting, and any other copy is dropped.
    if (updates_.prepared(number)) {
        give(marked, fileName);
    } else if (updates_.waiting() == number) {
        waitingPage_ = marked;
        waitingName_ = fileName;
    }
}

void PreviewController::give(const QByteArray& marked, const QString& fileName)
{
    const QUrl url = PreviewPolicy::PageUrl(fileName);
    {
        QMutexLocker lock(&pageLock_);
        // Updated before show(), so the new page's requests are judged against its own address and
        // folder.
        page_ = {url, PreviewPolicy::Folder(fileName), fileName};
    }
    shownName_ = fileName;
    blockedRemote_ = 0;
    blockedLocal_ = 0;
    pane_->setHeader(PreviewPolicy::HeaderText(fileName));
    // The line of what was blocked keeps the last page's count until this one has its own.
    engine_->show(url, marked);
}

void PreviewController::loaded(bool)
{
    ++pagesShown_;
    showBlocked();
    // A nonzero result means a copy is parked, and it is given now that the previous page has
    // finished loading.
    if (updates_.loaded() != 0) {
        give(waitingPage_, waitingName_);
        waitingPage_.clear();
    }
    Q_EMIT pageShown();
}

void PreviewController::stopped()
{
    // Guards against a second notice after the engine is already gone.
    if (!engine_)
        return;
    pane_->showMessage(PreviewPolicy::StoppedText());
    pane_->remoteTick()->setEnabled(false);
    engine_.reset();
    textTimer_.stop();
    caretTimer_.stop();
}

void PreviewController::clicked(qint64 offset, bool inField)
{
    EditorText& e = wb_.editor;
    // The offset is clamped to the text length: a click reported at byte 120 of a 100-byte text
    // puts the caret at 100.
    const long position = long(
        std::min<qint64>(offset, e.SendScintilla(QsciScintilla::SCI_GETLENGTH)));
    // Recorded before the caret moves, so changed() can recognise the selection notice this move
    // causes.
    ownCaretAt_ = position;
    MoveCaret(&e, position);
    e.SendScintilla(QsciScintilla::SCI_SCROLLCARET);
    // A click on a form field leaves the keyboard in the preview.
    if (!inField)
        e.setFocus();
}

void PreviewController::showCaret()
{
    // The engine may have stopped while the timer ran.
    if (engine_)
        engine_->showElementAt(CaretPosition(&wb_.editor));
}

void PreviewController::showBlocked()
{
    // Cleared first, so a request blocked after this point queues a fresh update.
    blockedShowPending_ = false;
    if (pane_)
        pane_->setBlocked(PreviewPolicy::BlockedText(blockedRemote_, blockedLocal_));
}

void PreviewController::checkName()
{
    // Follows a save under a new name; shownName_ changes only when a page is given, so a
    // differing name triggers a new copy.
    if (wb_.document.fileName != shownName_)
        updateNow();
}

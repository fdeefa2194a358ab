/*
 * Handles the site search and site replace commands with an object owned by the editor. ask runs
 * the dialog and turns its fields into a SiteQuery, including a copy of the editor's bytes for the
 * open page. search runs SearchSite on a worker QThread and hands batches of found files and
 * progress counts to the results page through queued calls on this thread. replace writes the
 * ticked files on disk on another worker; replaceDone then changes the open page in the editor
 * itself and reports the total. A single worker_ runs at a time. generation_ tags every posted
 * call, so stop or a new search makes earlier posts be dropped.
 */
#include "sitesearch/SiteSearchRoom.h"

#include "core/CommandNames.h"
#include "kit/Commands.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"
#include "sitesearch/SiteFiles.h"
#include "sitesearch/SiteResultsPage.h"
#include "sitesearch/SiteSearchDialog.h"

#include <Qsci/qsciscintilla.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <atomic>
#include <functional>
#include <memory>

namespace {

// Results reach the window at most this often; the first one at once.
constexpr qint64 BatchMs = 100;
// The regular expression library recurses for every character a repetition takes in.
constexpr uint WorkerStack = 512u * 1024 * 1024;

// Normalises a path so two spellings of the same file compare equal. An empty path stays empty, so
// an unnamed document never equals a named file.
QString samePath(const QString& path)
{
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Its parent is the editor, so it is deleted with it. The destructor calls stop, so no worker
// outlives the object its queued calls and finished handler point to.
class SiteSearchRoom final : public QObject {
public:
    explicit SiteSearchRoom(Workbench& bench)
        : QObject(&bench.editor)
        , bench_(bench)
    {
        setObjectName(QStringLiteral("SiteSearchRoom"));
        // The file patterns start as the default list; after that they are whatever the last
        // accepted dialog held.
        fields_.files = QString::fromLatin1(DefaultFilePatterns);
        bench.commands.setHandler(Cmd::SiteSearch, [this] { ask(false); });
        bench.commands.setHandler(Cmd::SiteReplace, [this] { ask(true); });
    }
    ~SiteSearchRoom() override { stop(); }

private:
    void ask(bool replace);
    void search(const SiteQuery& query);
    void stop();
    // Starts `worker_`; `done` runs on this thread once it has ended, unless stopped first.
    void startWorker(std::function<void()> done);
    SiteResultsPage* page();
    void open(const QString& path, int line, qint64 byteColumn, qint64 byteLength);
    void replace();
    void replaceDone(const QList<qsizetype>& ticked, const QList<ReplaceOutcome>& outcomes);

    Workbench& bench_;
    SiteSearchFields fields_;
    PatternHistory history_;
    QPointer<SiteResultsPage> page_;
    QPointer<QWidget> window_;
    // The running search or replace thread, or null. startWorker clears it when the thread
    // finishes, and stop clears it when the thread is stopped.
    QThread* worker_ = nullptr;
    // Shared with the worker lambda, so the flag stays alive for the thread even after a new
    // search replaces cancel_.
    std::shared_ptr<std::atomic_bool> cancel_;
    SiteQuery query_;
    // Raised by each search and each stop. Posted work runs only if the generation it captured
    // still equals this value.
    int generation_ = 0;
    // True while a replace worker runs. It makes ask do nothing, so no new search starts while
    // files are being written.
    bool replacing_ = false;
};

void SiteSearchRoom::ask(bool replace)
{
    if (replacing_)
        return;  // a moment: the files being written are listed when it ends
    SiteSearchFields fields = fields_;
    fields.history = history_.patterns();
    // The site folder, when there is one and it is not empty, wins. Otherwise the open document's
    // folder is used. Otherwise the folder from the last accepted dialog stays.
    if (bench_.siteFolder && !bench_.siteFolder().isEmpty())
        fields.folder = bench_.siteFolder();
    else if (!bench_.document.fileName.isEmpty())
        fields.folder = QFileInfo(bench_.document.fileName).absolutePath();
    // A selection within one line is what the author most likely looks for.
    const QString selected = SelectedText(&bench_.editor);
    // A selection that spans lines is ignored and the last pattern is kept.
    if (!selected.isEmpty() && !selected.contains(u'\n') && !selected.contains(u'\r'))
        fields.pattern = selected;
    SiteSearchDialog dialog(bench_.platform, replace, fields, bench_.dialogParent);
    // Both checks are needed: result() is set only by a successful accept.
    if (bench_.platform.runDialog(dialog) != QDialog::Accepted || !dialog.result())
        return;
    fields_ = *dialog.result();
    history_.remember(fields_.pattern);
    SiteQuery query;
    query.folder = fields_.folder;
    query.filePatterns = fields_.files;
    query.pattern = fields_.pattern;
    query.options = fields_.options;
    query.replace = replace;
    query.replacement = fields_.replacement;
    query.openPath = bench_.document.fileName;
    // The character pointer points into Scintilla's own buffer. Its SCI_GETLENGTH bytes are copied
    // into a QByteArray here, so the worker reads a fixed copy and replaceDone can later compare
    // the editor against it. An unnamed document sends no bytes.
    if (!query.openPath.isEmpty()) {
        const auto* data = reinterpret_cast<const char*>(
            bench_.editor.SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
        query.openUtf8 = QByteArray(
            data, qsizetype(bench_.editor.SendScintilla(QsciScintilla::SCI_GETLENGTH)));
    }
    search(query);
}

// The results page is made once and reused by every later search, together with its window when
// there is no site area.
SiteResultsPage* SiteSearchRoom::page()
{
    if (page_)
        return page_;
    // The page starts without a parent. It is given either to showInSiteArea or to the tool
    // window's layout.
    page_ = new SiteResultsPage;
    connect(page_, &SiteResultsPage::cancelRequested, this, [this] {
        if (cancel_)
            cancel_->store(true);
    });
    connect(page_, &SiteResultsPage::openRequested, this, &SiteSearchRoom::open);
    connect(page_, &SiteResultsPage::replaceRequested, this, &SiteSearchRoom::replace);
    // cancel_ is null until the first search, hence the check in the cancel handler above.
    if (!bench_.showInSiteArea) {
        // No site panel: a window of their own beside the main one.
        auto* window = new QWidget(bench_.dialogParent, Qt::Tool);
        window->setObjectName(QStringLiteral("CercaSitoWnd"));
        window->setWindowTitle(QStringLiteral("Cerca nel sito"));
        // Closing the tool window only hides it, so window_ and page_ remain valid for the next
        // search.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page_);
        window->resize(760, 420);
        window_ = window;
    }
    return page_;
}

void SiteSearchRoom::search(const SiteQuery& query)
{
    // Any earlier worker is cancelled and waited for first, and whatever it has already posted is
    // dropped.
    stop();
    query_ = query;
    SiteResultsPage* results = page();
    results->start(query);
    if (bench_.showInSiteArea)
        bench_.showInSiteArea(results, QStringLiteral("Cerca nel sito"));
    else
        bench_.platform.showWindow(*window_);
    results->list()->setFocus();

    // Each search gets a fresh flag, so a flag set for an old search never stops this one.
    cancel_ = std::make_shared<std::atomic_bool>(false);
    const int generation = ++generation_;
    const auto cancel = cancel_;
    // Hands what the worker found to this thread, if this search is still the one shown.
    const auto post = [this, generation](auto work) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, work = std::move(work)]() mutable {
                if (generation == generation_ && page_)
                    work(*page_);
            },
            Qt::QueuedConnection);
    };
    // The worker captures query by value, so later changes to query_ do not reach it.
    worker_ = QThread::create([query, cancel, post] {
        QList<FileMatches> batch;
        QElapsedTimer sinceSent;
        bool sentAny = false;
        // Posts the pending batch, if any, and restarts the timer. sentAny becomes true even when
        // the batch was empty.
        const auto send = [&] {
            if (!batch.isEmpty())
                post([files = std::move(batch)](SiteResultsPage& p) mutable {
                    p.addFiles(std::move(files));
                });
            batch = {};
            sentAny = true;
            sinceSent.start();
        };
        QElapsedTimer sinceProgress;
        sinceProgress.start();
        SiteSearchSink sink;
        // The first file found is posted at once; later ones wait until BatchMs has passed since
        // the last send. For example, with finds at 10, 40 and 120 ms, the first goes at 10, and
        // the one at 40 waits and goes with the one at 120, since 110 ms have passed.
        sink.found = [&](FileMatches&& file) {
            batch.append(std::move(file));
            if (!sentAny || sinceSent.elapsed() >= BatchMs)
                send();
        };
        // Progress calls also flush a waiting batch, so found files still reach the page during a
        // long stretch of files without matches.
        sink.progress = [&](qsizetype done, qsizetype total) {
            if (!batch.isEmpty() && sinceSent.elapsed() >= BatchMs)
                send();  // files found a while ago are not kept back for the next one
            // Counts in between are dropped when less than BatchMs has passed, but zero and done
            // equal to total are always posted, so the first and the final counts always appear.
            if (done > 0 && done < total && sinceProgress.elapsed() < BatchMs)
                return;
            sinceProgress.start();
            post([done, total](SiteResultsPage& p) { p.setProgress(done, total); });
        };
        // The sink lambdas capture this lambda's locals by reference. That holds only because
        // SearchSite returns before those locals end.
        const SiteSearchSummary summary = SearchSite(query, *cancel, sink);
        // The last batch is flushed before finish is posted. Queued calls run in order, so the
        // page gets all files before the summary.
        send();
        post([summary](SiteResultsPage& p) { p.finish(summary); });
    });
    // A search needs nothing when its thread ends, because finish is posted by the worker itself.
    startWorker([] {});
}

// The stack size must be set before start, which is why start comes last.
void SiteSearchRoom::startWorker(std::function<void()> done)
{
    worker_->setParent(this);
    worker_->setStackSize(WorkerStack);
    // The handler is connected with this as its context, so it runs on this object's thread after
    // the thread ends.
    connect(worker_, &QThread::finished, this,
            [this, worker = QPointer<QThread>(worker_), done = std::move(done)] {
                // A stopped worker has already been deleted or replaced in worker_, so its done
                // work must not run.
                if (!worker || worker_ != worker)
                    return;  // stopped: what it did is no more wanted
                worker_ = nullptr;
                worker->deleteLater();
                done();
            });
    worker_->start();
}

// Blocks this thread until the worker returns. A search returns soon after the flag is set; a
// replace worker does not read the flag and ends only after writing all its files.
void SiteSearchRoom::stop()
{
    if (!worker_)
        return;
    if (cancel_)
        cancel_->store(true);
    // Called from ask through search and from the destructor; the replace worker is not cancelled
    // here.
    worker_->wait();
    worker_->deleteLater();
    worker_ = nullptr;
    // Without this, results already queued by the stopped worker would still be added to the page.
    ++generation_;  // what it posted is no more shown
}

// byteColumn and byteLength are UTF-8 byte offsets within the line, as the editor holds it.
void SiteSearchRoom::open(const QString& path, int line, qint64 byteColumn, qint64 byteLength)
{
    if (samePath(bench_.document.fileName) != samePath(path)) {
        bench_.openDocument(path);
        // The path is compared again because openDocument may leave the old page open.
        if (samePath(bench_.document.fileName) != samePath(path))
            return;  // the author kept the page with changes, or it could not be read
    }
    MoveCaretToLine(&bench_.editor, line, byteColumn, byteLength);
    bench_.editor.setFocus();
}

// Does nothing while any worker runs, including a search that is still going.
void SiteSearchRoom::replace()
{
    // The ticked values are indexes into page_->files().
    if (!page_ || worker_)
        return;
    const QList<qsizetype> ticked = page_->tickedFiles();
    if (ticked.isEmpty())
        return;
    // Files open in the editor are left out of the worker list; replaceDone changes them on this
    // thread. The lists are held by shared_ptr because the worker and the done handler both use
    // them.
    auto files = std::make_shared<QList<FileMatches>>();
    for (const qsizetype i : ticked) {
        if (!page_->files().at(i).openDocument)
            files->append(page_->files().at(i));
    }
    auto outcomes = std::make_shared<QList<ReplaceOutcome>>();
    const SiteQuery query = query_;
    // The matcher is built on the worker from a copy of the query taken when replace was pressed.
    worker_ = QThread::create([files, outcomes, query] {
        const SiteMatcher matcher(query.pattern, query.options, query.replacement);
        for (const FileMatches& file : *files)
            outcomes->append(ReplaceInFile(file, matcher));
    });
    // replacing_ is cleared in the done handler, so it stays set until replaceDone runs.
    replacing_ = true;
    startWorker([this, ticked, outcomes] {
        replacing_ = false;
        replaceDone(ticked, *outcomes);
    });
}

// Walks the ticked files in the same order replace used to build the worker list.
void SiteSearchRoom::replaceDone(const QList<qsizetype>& ticked,
                                 const QList<ReplaceOutcome>& outcomes)
{
    if (!page_)
        return;
    qsizetype changes = 0;
    qsizetype written = 0;
    QStringList changed;
    QStringList failed;
    // next pairs each outcome with the next ticked file not open in the editor, since outcomes
    // were appended in that order. value returns a default outcome, Failed with no reason, if an
    // outcome is missing.
    qsizetype next = 0;
    for (const qsizetype i : ticked) {
        const FileMatches& file = page_->files().at(i);
        ReplaceOutcome outcome;
        if (file.openDocument) {
            // The page in the editor is changed there, as one undo step, and only if it is
            // still the text that was searched.
            if (samePath(bench_.document.fileName) == samePath(file.path) &&
                DocumentEquals(&bench_.editor, query_.openUtf8)) {
                // {true, false} means UTF-8 without BOM, which is how the editor and the snapshot
                // hold their bytes.
                const QList<ByteEdit> edits = ByteEdits(QString::fromUtf8(query_.openUtf8),
                                                        {true, false}, file.matches);
                UndoGroup undo(&bench_.editor);
                // Edits are applied from last to first, so each one leaves the byte offsets of the
                // earlier ones valid. If one at 10 grew first, an edit at 50 would land on the
                // wrong bytes.
                for (qsizetype e = edits.size() - 1; e >= 0; --e)
                    ReplaceRange(&bench_.editor, long(edits[e].start), long(edits[e].end),
                                 edits[e].bytes);
                outcome.status = ReplaceOutcome::Status::Written;
                outcome.changes = file.matches.size();
            } else {
                outcome.status = ReplaceOutcome::Status::Changed;
                outcome.reason = QStringLiteral("cambiato nell'editor dopo la ricerca");
            }
        } else {
            // For files on disk the worker's outcome is used as it is.
            outcome = outcomes.value(next++);
        }
        const QString name = QDir::toNativeSeparators(file.path);
        switch (outcome.status) {
        case ReplaceOutcome::Status::Written:
            changes += outcome.changes;
            ++written;
            break;
        case ReplaceOutcome::Status::Changed:
            changed << name + QStringLiteral(" (") + outcome.reason + u')';
            break;
        case ReplaceOutcome::Status::Failed:
            failed << name + QStringLiteral(": ") + outcome.reason;
            break;
        }
    }
    // changes counts replaced matches, not files. A total of one match implies one file, which is
    // why that message needs no count.
    QString text = changes == 0 ? QStringLiteral("Nessuna corrispondenza sostituita.")
        : changes == 1
        ? QStringLiteral("Sostituita 1 corrispondenza in 1 file.")
        : QStringLiteral("Sostituite %1 corrispondenze in %2 file.").arg(changes).arg(written);
    // The results page gets only the totals; the lists of changed and failed files go to the
    // message box.
    const QString shortText = text;
    if (!changed.isEmpty())
        text += QStringLiteral("\n\nFile cambiati dopo la ricerca, lasciati come erano:\n") +
            changed.join(u'\n');
    if (!failed.isEmpty())
        text += QStringLiteral("\n\nFile non scritti:\n") + failed.join(u'\n');
    page_->replaced(shortText);
    // The message uses the warning icon if any file was changed after the search or could not be
    // written.
    bench_.platform.messageBox(bench_.dialogParent, SiteSearchTitle(true), text,
                               changed.isEmpty() && failed.isEmpty() ? Platform::Icon::Information
                                                                     : Platform::Icon::Exclamation,
                               Platform::Buttons::Ok);
}

}  // namespace

// The object is not kept in a variable here; its parent, the editor, owns it.
void installSiteSearchRoom(Workbench& bench)
{
    new SiteSearchRoom(bench);
}

/*
 * Runs the editor's page checks on worker threads and shows what they find: HTML validation of the
 * open text, the links of the open page, and the links of a whole site. Each check copies the
 * editor's bytes on the window's thread, does its work on a QThread and gets its result back in
 * the thread's finished handler. That handler compares changes_ and documents_ with the values the
 * check started with, dropping the result, scheduling a recheck or keeping the list without marks.
 * Findings go into sections of a ProblemsWindow and into editor indicators and margin markers,
 * which timers add a slice at a time. Edits and document replacement stop a running validation and
 * drop marks still waiting to be drawn.
 */
#include "assist/PageChecks.h"

#include "assist/EditorMarks.h"
#include "assist/HtmlValidation.h"
#include "assist/LinkCheck.h"
#include "kit/DialogFlows.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTreeWidget>
#include <climits>

namespace {
using S = QsciScintilla;

// The end of the mark for a finding at `pos`: the rest of the tag, or one character.
long markEnd(QsciScintilla* e, long pos)
{
    // Ends at the first '>' in the rest of the line, looking at no more than 400 bytes, so a
    // finding at a tag's start marks the whole tag; otherwise one character, and never past the
    // line end.
    const long lineEnd = e->SendScintilla(S::SCI_GETLINEENDPOSITION,
                                          e->SendScintilla(S::SCI_LINEFROMPOSITION, pos));
    const QByteArray rest = EditorMarks::bytes(e, pos, qMin(lineEnd, pos + 400));
    const qsizetype close = rest.indexOf('>');
    if (close >= 0)
        return pos + close + 1;
    return qMin(lineEnd, e->SendScintilla(S::SCI_POSITIONAFTER, pos));
}

bool samePath(const QString& a, const QString& b)
{
    // An empty first path matches nothing, so a row of the open document (no file) or an unsaved
    // page never counts as the same path.
    return !a.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

// The editor's bytes, read around its gap without moving it.
QByteArray copyOfText(QsciScintilla& e)
{
    return EditorMarks::bytes(&e, 0, e.SendScintilla(S::SCI_GETLENGTH));
}

bool isUnder(const QString& path, const QString& folder)
{
    // The '/' added to the folder keeps "/site2/a.htm" from counting as under "/site"; an empty
    // folder, as when no site has been chosen, contains nothing.
    return !folder.isEmpty() && QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + u'/');
}
}  // namespace

PageChecks::PageChecks(Workbench& bench)
    : QObject(&bench.editor)
    , bench_(bench)
{
    EditorMarks::prepare(&bench.editor);
    // Single shot: the recheck runs once after QuietBeforeRecheckMs of quiet, and it validates
    // without showing the window.
    recheck_.setSingleShot(true);
    recheck_.setInterval(QuietBeforeRecheckMs);
    connect(&recheck_, &QTimer::timeout, this, [this] { validate(false); });
    // An interval of 0 draws one slice of marks on each pass of the event loop, between the user's
    // input events.
    marking_.setInterval(0);
    connect(&marking_, &QTimer::timeout, this, &PageChecks::markSlice);
    linkMarking_.setInterval(0);
    connect(&linkMarking_, &QTimer::timeout, this, &PageChecks::markLinkSlice);
    connect(&bench.editor, &QsciScintilla::textChanged, this, [this] {
        // Workers' finished handlers compare this counter with the value it had when they started.
        ++changes_;
        // Lines move: the checker's copy is out of date, and so are the marks still to come.
        stopValidation_->store(true);
        // Only marks still waiting to be drawn are dropped; marks already drawn are Scintilla's
        // and move with the text.
        if (marking_.isActive()) {
            marking_.stop();
            marks_.clear();
            marked_ = 0;
        }
        linkMarking_.stop();
        linkMarks_.clear();
        // Typing postpones a recheck that is already waiting, but never starts one itself.
        if (recheck_.isActive())
            recheck_.start();  // once the author pauses
    });
    // A save point is set when the document is saved: validate the saved text.
    connect(&bench.editor, &QsciScintilla::modificationChanged, this, [this](bool modified) {
        if (!modified && !bench_.document.fileName.isEmpty())
            validateAfterSave();
    });
    // Another page (opened, reloaded, or a new one): the findings of this one are gone.
    bench.whenDocumentReplaced(this, [this] { documentReplaced(); });
    connect(&bench.editor, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                // The whole text is going: "Nuovo", or a page about to be put in its place.
                if ((type & S::SC_MOD_BEFOREDELETE) && position == 0 && length > 0 &&
                    length == bench_.editor.SendScintilla(S::SCI_GETLENGTH))
                    documentReplaced();
            });
}

PageChecks::~PageChecks()
{
    // Both flags are set before waiting, so running checks end early. Each live worker is waited
    // for and deleted here: the site worker's callback posts calls to this object, so no worker
    // may outlive it.
    stopValidation_->store(true);
    cancel_->store(true);
    for (const QPointer<QThread>& w : std::as_const(workers_)) {
        if (w) {
            w->wait();
            delete w.data();
        }
    }
    delete problems_.data();
    delete siteProblems_.data();
}

void PageChecks::setLimits(int listed, qint64 budgetMs, int depth)
{
    // The new limits take effect at the next validate(); a check under way keeps the ones it
    // copied.
    listed_ = listed;
    budgetMs_ = budgetMs;
    depth_ = depth;
}

void PageChecks::start(QThread* worker)
{
    // Workers delete themselves once finished, which turns their QPointer null; those entries are
    // pruned, so the list holds only threads the destructor may have to wait for.
    workers_.removeIf([](const QPointer<QThread>& w) { return w.isNull(); });
    workers_.append(worker);
    worker->start(QThread::LowPriority);
}

ProblemsWindow& PageChecks::frame()
{
    // Created on first use; activating a row jumps to its place.
    if (!problems_)
        problems_ = new ProblemsWindow([this](const ProblemsWindow::Row& r) { jump(r); },
                                       bench_.dialogParent);
    return *problems_;
}

ProblemsWindow& PageChecks::siteList()
{
    // Without a site area, site rows share the page's problems window in their own "Sito" section.
    if (!bench_.showInSiteArea)
        return frame();
    if (!siteProblems_) {
        siteProblems_ = new ProblemsWindow([this](const ProblemsWindow::Row& r) { jump(r); },
                                           bench_.dialogParent);
        siteProblems_->setObjectName(QStringLiteral("SiteProblems"));
        siteProblems_->setWindowTitle(QStringLiteral("Problemi del sito"));
        // A narrow place beside the editor: the file, the line and the message. Every row is a
        // link's.
        siteProblems_->list()->setColumnHidden(2, true);
        siteProblems_->list()->setColumnHidden(3, true);
    }
    return *siteProblems_;
}

void PageChecks::showProblems()
{
    ShowToolWindow(bench_, frame());
}

void PageChecks::message(const QString& text)
{
    bench_.platform.messageBox(bench_.dialogParent, QStringLiteral("Attenzione"), text,
                               Platform::Icon::Exclamation, Platform::Buttons::Ok);
}

void PageChecks::validate(bool show)
{
    // A request to show is kept until a result is shown, so a silent recheck that takes over a
    // requested run still shows the window.
    show_ = show_ || show;
    recheck_.stop();
    // One validation at a time: a call during a run only asks for another when it ends.
    if (validating_) {
        again_ = true;
        return;
    }
    validating_ = true;
    again_ = false;
    const quint64 changes = changes_;
    const quint64 documents = documents_;
    // The worker shares ownership of this flag, so it stays valid however long the run lasts,
    // while textChanged and documentReplaced stop the current run through stopValidation_.
    stopValidation_ = std::make_shared<std::atomic_bool>(false);
    ValidationLimits limits;
    limits.listed = listed_;
    limits.budgetMs = budgetMs_;
    limits.depth = depth_;
    auto report = std::make_shared<ValidationReport>();
    // The window's thread only copies the bytes; decoding them is the worker's.
    QThread* worker = QThread::create(
        [report, limits, stop = stopValidation_, utf8 = copyOfText(bench_.editor)]() mutable {
            limits.stop = stop.get();
            *report = CheckPage(QString::fromUtf8(utf8), limits);
        });
    // The checker library recurses once per open element, so the thread gets the larger stack
    // declared beside CheckPage.
    worker->setStackSize(WorkerStackBytes);
    connect(worker, &QThread::finished, this, [this, worker, report, changes, documents] {
        worker->deleteLater();
        validating_ = false;
        // Asked again meanwhile: check the newest text.
        if (again_) {
            validate(false);
            return;
        }
        // Another document is open: its text was not checked, so nothing is shown and a pending
        // request to show is dropped.
        if (documents != documents_) {
            show_ = false;
            return;
        }
        // Lines moved while the checker read the copy: read the text again after a pause.
        if (changes != changes_ || report->end == ValidationReport::End::Stopped) {
            // show_ is kept, so the recheck's result is still shown if showing was asked for.
            recheck_.start();
            return;
        }
        // std::exchange passes whether showing was asked for and clears the request in the same
        // step.
        showValidation(*report, std::exchange(show_, false));
    });
    start(worker);
}

void PageChecks::validateAfterSave()
{
    EditorText* e = &bench_.editor;
    // A document of at most afterSaveBytes_ bytes is validated silently on save; a larger one
    // waits for an explicit request.
    if (e->SendScintilla(S::SCI_GETLENGTH) <= afterSaveBytes_) {
        validate(false);
        return;
    }
    // A large page is validated when asked, and not by a recheck after the next pause either.
    recheck_.stop();
    if (bench_.showStatusNote)
        bench_.showStatusNote(QStringLiteral("Pagina grande: la validazione non parte da sola "
                                             "dopo il salvataggio; usare Valida pagina (F8)."));
}

void PageChecks::clearValidationMarks()
{
    EditorText* e = &bench_.editor;
    ClearIndicator(e, EditorMarks::ProblemIndicator, 0, e->SendScintilla(S::SCI_GETLENGTH));
    e->markerDeleteAll(EditorMarks::ErrorMarker);
    e->markerDeleteAll(EditorMarks::WarningMarker);
}

void PageChecks::documentReplaced()
{
    // Raising documents_ makes every running check drop its result when it finishes.
    ++documents_;
    stopValidation_->store(true);
    again_ = false;
    show_ = false;
    recheck_.stop();
    marking_.stop();
    marks_.clear();
    marked_ = 0;
    linkMarking_.stop();
    linkMarks_.clear();
    clearValidationMarks();
    EditorText* e = &bench_.editor;
    ClearIndicator(e, EditorMarks::LinkIndicator, 0, e->SendScintilla(S::SCI_GETLENGTH));
    // A width of 0 hides the marker margin until a validation finds something.
    e->setMarginWidth(EditorMarks::MarkerMargin, 0);
    // Only this page's sections are emptied; the site list keeps its rows.
    if (problems_) {
        problems_->setRows(QStringLiteral("Validazione"), {});
        problems_->setRows(QStringLiteral("Collegamenti"), {});
    }
}

void PageChecks::showValidation(const ValidationReport& report, bool show)
{
    clearValidationMarks();
    QList<ProblemsWindow::Row> rows;
    for (const PageProblem& p : report.problems) {
        const bool error = p.level == PageProblem::Level::Error;
        // An empty file means the open document, so jump() stays in it.
        rows.append({{},
                     p.line,
                     p.column,
                     error ? QStringLiteral("Errore") : QStringLiteral("Avviso"),
                     p.message});
    }
    const QString note = QStringLiteral("Nota");
    if (report.unlisted == 1)
        rows.append({{},
                     0,
                     0,
                     note,
                     QStringLiteral("Un altro problema non è elencato: correggere quelli elencati "
                                    "e controllare di nuovo.")});
    else if (report.unlisted > 1)
        rows.append({{},
                     0,
                     0,
                     note,
                     QStringLiteral("Altri %1 problemi non sono elencati: correggere quelli "
                                    "elencati e controllare di nuovo.")
                         .arg(report.unlisted)});
    // The note sits at the line where checking stopped, column 1, so jumping to it shows where the
    // unchecked part begins.
    if (report.end == ValidationReport::End::OverBudget)
        rows.append({{},
                     report.line,
                     1,
                     note,
                     QStringLiteral("Controllo interrotto alla riga %1 perché durava troppo: il "
                                    "resto della pagina non è stato controllato.")
                         .arg(report.line)});
    if (report.end == ValidationReport::End::TooDeep)
        rows.append({{},
                     report.line,
                     1,
                     note,
                     QStringLiteral("La pagina non è stata controllata: alla riga %1 gli elementi "
                                    "aperti e non chiusi superano %2 livelli. Chiudere gli "
                                    "elementi rimasti aperti e controllare di nuovo.")
                         .arg(report.line)
                         .arg(depth_)});
    EditorText* e = &bench_.editor;
    // A 14-pixel margin appears only when there is something to mark in it.
    e->setMarginWidth(EditorMarks::MarkerMargin, report.problems.isEmpty() ? 0 : 14);
    frame().setRows(QStringLiteral("Validazione"), rows, report.unlisted);
    marks_ = report.problems;
    marked_ = 0;
    // validationListed comes once the list is filled; validated comes only after the last slice,
    // even with no findings, since markSlice then ends on its first pass.
    Q_EMIT validationListed();
    if (show)
        showProblems();
    // The marks a slice at a time: the window stays responsive on a page of many findings.
    marking_.start();
}

bool PageChecks::markSlice()
{
    EditorText* e = &bench_.editor;
    // At most MarksPerSlice findings per pass; marked_ keeps the place between passes.
    const qsizetype to = qMin(marks_.size(), marked_ + MarksPerSlice);
    for (; marked_ < to; ++marked_) {
        const PageProblem& p = marks_[marked_];
        if (p.line <= 0)
            continue;
        const long pos = EditorMarks::positionOf(e, p.line, p.column);
        FillIndicator(e, EditorMarks::ProblemIndicator, pos, markEnd(e, pos) - pos);
        // Problem lines are 1-based and Scintilla's are 0-based.
        e->markerAdd(p.line - 1,
                     p.level == PageProblem::Level::Error ? EditorMarks::ErrorMarker
                                                          : EditorMarks::WarningMarker);
    }
    // true while findings remain; the timer keeps running and calls again on the next pass.
    if (marked_ < marks_.size())
        return true;
    marking_.stop();
    marks_.clear();
    marked_ = 0;
    Q_EMIT validated();
    return false;
}

void PageChecks::checkLinks()
{
    const QString page = bench_.document.fileName;
    // Links resolve from the file's folder on disk, which an unsaved document does not have.
    if (page.isEmpty()) {
        message(QStringLiteral("Salvare il documento prima di controllarne i collegamenti."));
        return;
    }
    if (checkingLinks_)
        return;  // its findings are coming
    checkingLinks_ = true;
    const QString pageDir = QFileInfo(page).absolutePath();
    // The folder of the last site check is the root when the page lies inside it, so "/x" links
    // resolve from the site; otherwise the page's own folder is the root.
    const QString root = isUnder(page, siteRoot_) ? siteRoot_ : pageDir;
    const quint64 changes = changes_;
    const quint64 documents = documents_;
    auto found = std::make_shared<LinkFindings>();
    // The files are read and the page scanned on a worker; the window's thread copies the bytes.
    QThread* worker = QThread::create([found, page, pageDir, root,
                                       utf8 = copyOfText(bench_.editor)] {
        LinkChecker checker(root);
        // Frame names of the pages beside this one and of those directly in the root, not of
        // subfolders.
        checker.setFrameNames(checker.frameNamesIn(pageDir).unite(checker.frameNamesIn(root)));
        // The page itself is read from the editor's copy, so unsaved edits count; linked files and
        // pages come from disk.
        const QList<LinkProblem> problems = checker.checkPage(page, QString::fromUtf8(utf8));
        // Each finding's start and end, in characters, are converted by byteOffsets into positions
        // in the UTF-8 copy, the unit Scintilla works in; the loop below reads them back as pairs.
        QList<qsizetype> places;
        for (const LinkProblem& p : problems) {
            places << p.start << p.start + p.length;
            found->rows.append({{}, p.line, p.column, QStringLiteral("Collegamento"), p.message});
        }
        const QList<long> bytes = EditorMarks::byteOffsets(utf8, places);
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            found->marks.append({bytes[i], bytes[i + 1]});
    });
    connect(worker, &QThread::finished, this, [this, worker, found, page, changes, documents] {
        worker->deleteLater();
        checkingLinks_ = false;
        if (documents != documents_)
            return;
        // Lines moved meanwhile: the list stands, the marks would be out of place.
        if (changes != changes_)
            found->marks.clear();
        showLinks(page, *found);
    });
    start(worker);
}

void PageChecks::showLinks(const QString& page, const LinkFindings& found)
{
    EditorText* e = &bench_.editor;
    // Earlier link marks are cleared even when found.marks is empty, so none stay from a previous
    // check.
    ClearIndicator(e, EditorMarks::LinkIndicator, 0, e->SendScintilla(S::SCI_GETLENGTH));
    frame().setRows(QStringLiteral("Collegamenti"), found.rows);
    // The page's rows of an earlier site check are replaced by these.
    QList<ProblemsWindow::Row> site = siteList().rows(QStringLiteral("Sito"));
    if (site.removeIf([&](const ProblemsWindow::Row& r) { return samePath(r.file, page); }) > 0)
        siteList().setRows(QStringLiteral("Sito"), site);
    showProblems();
    linkMarks_ = found.marks;
    linkMarked_ = 0;
    // The first slice is drawn at once and the timer runs only if more remain; linksChecked is
    // emitted when the last slice is done.
    if (markLinkSlice())
        linkMarking_.start();
}

bool PageChecks::markLinkSlice()
{
    EditorText* e = &bench_.editor;
    const qsizetype to = qMin(linkMarks_.size(), linkMarked_ + MarksPerSlice);
    for (; linkMarked_ < to; ++linkMarked_) {
        const auto& [from, end] = linkMarks_[linkMarked_];
        FillIndicator(e, EditorMarks::LinkIndicator, from, end - from);
    }
    if (linkMarked_ < linkMarks_.size())
        return true;
    linkMarking_.stop();
    linkMarks_.clear();
    linkMarked_ = 0;
    Q_EMIT linksChecked();
    return false;
}

void PageChecks::checkSite()
{
    Platform::FileRequest request;
    request.title = QStringLiteral("Controlla sito: scegli la pagina principale del sito");
    request.filters = {QStringLiteral("Pagine HTML (*.htm *.html)"),
                       QStringLiteral("Tutti i file (*)")};
    // The chooser opens in the site folder when one is known, else in the open page's folder.
    const QString siteFolder = bench_.siteFolder ? bench_.siteFolder() : QString();
    if (!siteFolder.isEmpty())
        request.directory = siteFolder;
    else if (!bench_.document.fileName.isEmpty())
        request.directory = QFileInfo(bench_.document.fileName).absolutePath();
    const QString chosen = bench_.platform.openFileName(bench_.dialogParent, request);
    if (chosen.isEmpty())
        return;
    const QString root = QFileInfo(chosen).absolutePath();
    // Kept so that later single-page link checks of pages under this folder resolve "/x" from it.
    siteRoot_ = root;
    // A fresh flag for this check; the worker holds its own copy, which stays valid after cancel_
    // is replaced.
    cancel_ = std::make_shared<std::atomic_bool>(false);

    if (progress_)
        progress_->deleteLater();
    // A range of 0 to 0 shows a busy bar until showProgress sets a real range.
    progress_ = new QProgressDialog(QStringLiteral("Controllo del sito in corso..."),
                                    QStringLiteral("Annulla"), 0, 0, bench_.dialogParent);
    progress_->setObjectName(QStringLiteral("SiteProgress"));
    progress_->setWindowTitle(QStringLiteral("Controlla sito"));
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(0);
    // Neither closes nor resets by itself: the finished handler hides it.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, &PageChecks::cancelSiteCheck);
    // Shown from the start: listing a large site takes a while, and "Annulla" works throughout.
    progress_->show();

    auto found = std::make_shared<SiteProblems>();
    const auto cancel = cancel_;
    // Progress is passed on only when done is a multiple of total/256, at least 1: with 1000 pages
    // every third page, about 334 reports per pass. While listing, total is 0, so every report
    // passes.
    QThread* worker = QThread::create([this, found, cancel, root] {
        *found = CheckSite(root, *cancel, [this](const SiteProgress& at) {
            // A few hundred steps make a smooth bar; one per page would flood the window.
            if (at.done % qMax<qsizetype>(1, at.total / 256) != 0)
                return;
            // Only this object is touched from here; it waits for the worker when it goes.
            QMetaObject::invokeMethod(
                this, [this, at] { showProgress(at); }, Qt::QueuedConnection);
        });
    });
    connect(worker, &QThread::finished, this, [this, worker, found, root, cancel] {
        worker->deleteLater();
        // Later: a modal progress dialog may be inside setValue(), which runs events.
        if (progress_) {
            progress_->hide();
            progress_->deleteLater();
            progress_ = nullptr;
        }
        // The cancel flag's state tells showSite whether the list covers only part of the site.
        showSite(root, *found, cancel->load());
    });
    start(worker);
}

void PageChecks::showProgress(const SiteProgress& at)
{
    // Reports still queued after a cancel are ignored.
    if (!progress_ || progress_->wasCanceled())
        return;
    // One bar for both passes over the pages: their frame names, then their links.
    using Phase = SiteProgress::Phase;
    // One bar over two passes: Reading fills the first half and Checking the second. With 100
    // pages, checking page 30 gives 130 of 200; Listing sets 0 to 0, a busy bar.
    const qsizetype most = at.phase == Phase::Listing ? 0 : 2 * at.total;
    const qsizetype value = at.phase == Phase::Checking ? at.total + at.done : at.done;
    if (progress_->maximum() != most)
        progress_->setRange(0, int(qMin<qsizetype>(most, INT_MAX)));
    if (most > 0)
        progress_->setValue(int(qMin<qsizetype>(value, INT_MAX)));
}

void PageChecks::showSite(const QString& root, const QList<std::pair<QString, LinkProblem>>& found,
                          bool cancelled)
{
    QList<ProblemsWindow::Row> rows;
    // Each row names its page, so jump() can open it.
    for (const auto& [page, p] : found)
        rows.append({page, p.line, p.column, QStringLiteral("Collegamento"), p.message});
    ProblemsWindow& list = siteList();
    list.setRows(QStringLiteral("Sito"), rows);
    // The open page is one of the site's: its rows are listed by name, not twice.
    if (isUnder(bench_.document.fileName, root) &&
        QStringList{QStringLiteral("htm"), QStringLiteral("html"), QStringLiteral("shtml")}
            .contains(QFileInfo(bench_.document.fileName).suffix(), Qt::CaseInsensitive) &&
        problems_)
        problems_->setRows(QStringLiteral("Collegamenti"), {});
    // The title tells the shared window from the site's own and notes a cancelled check.
    const QString title = &list == problems_.data() ? QStringLiteral("Problemi - ")
                                                    : QStringLiteral("Problemi del sito - ");
    list.setWindowTitle(title + QDir::toNativeSeparators(root) +
                        (cancelled ? QStringLiteral(" (controllo annullato)") : QString()));
    if (&list == problems_.data())
        showProblems();
    else
        bench_.showInSiteArea(&list, QStringLiteral("Problemi del sito"));
    Q_EMIT siteChecked();
}

void PageChecks::jump(const ProblemsWindow::Row& row)
{
    // A note row without a line, such as the count of unlisted problems, leads nowhere.
    if (row.line <= 0 && row.kind == u"Nota")
        return;
    if (!row.file.isEmpty() && row.file != bench_.document.fileName) {
        bench_.openDocument(row.file);
        // If opening failed or was declined, the open document stays and the caret is not moved.
        if (bench_.document.fileName != row.file)
            return;
    }
    EditorMarks::jumpTo(&bench_.editor,
                        EditorMarks::positionOf(&bench_.editor, row.line, row.column));
}

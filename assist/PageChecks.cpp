#include "assist/PageChecks.h"

#include "assist/EditorMarks.h"
#include "assist/HtmlValidation.h"
#include "assist/LinkCheck.h"
#include "files/FileCommands.h"
#include "kit/DialogFlows.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>

namespace {
using S = QsciScintilla;

// The end of the mark for a finding at `pos`: the rest of the tag, or one character.
long markEnd(QsciScintilla* e, long pos)
{
    const long lineEnd = e->SendScintilla(S::SCI_GETLINEENDPOSITION,
                                          e->SendScintilla(S::SCI_LINEFROMPOSITION, pos));
    const QByteArray rest = EditorMarks::bytes(e, pos, qMin(lineEnd, pos + 400));
    const qsizetype close = rest.indexOf('>');
    if (close >= 0)
        return pos + close + 1;
    return qMin(lineEnd, e->SendScintilla(S::SCI_POSITIONAFTER, pos));
}

bool isUnder(const QString& path, const QString& folder)
{
    return !folder.isEmpty() && QDir::cleanPath(path).startsWith(QDir::cleanPath(folder) + u'/');
}
}  // namespace

PageChecks::PageChecks(Workbench& bench)
    : QObject(&bench.editor)
    , bench_(bench)
{
    EditorMarks::prepare(&bench.editor);
    connect(&bench.editor, &QsciScintilla::textChanged, this, [this] { ++changes_; });
    // A save point is set when the document is saved: validate the saved text.
    connect(&bench.editor, &QsciScintilla::modificationChanged, this, [this](bool modified) {
        if (!modified && !bench_.state.CurrentFileName.isEmpty())
            validate(false);
    });
}

PageChecks::~PageChecks()
{
    cancel_->store(true);
    for (const QPointer<QThread>& w : std::as_const(workers_)) {
        if (w) {
            w->wait();
            delete w.data();
        }
    }
    delete problems_.data();
}

void PageChecks::start(QThread* worker)
{
    workers_.removeIf([](const QPointer<QThread>& w) { return w.isNull(); });
    workers_.append(worker);
    worker->start(QThread::LowPriority);
}

ProblemsFrm& PageChecks::frame()
{
    if (!problems_)
        problems_ = new ProblemsFrm([this](const ProblemsFrm::Row& r) { jump(r); },
                                    bench_.dialogParent);
    return *problems_;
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
    show_ = show_ || show;
    if (validating_) {
        again_ = true;
        return;
    }
    validating_ = true;
    again_ = false;
    const quint64 changes = changes_;
    auto found = std::make_shared<QList<PageProblem>>();
    QThread* worker = QThread::create(
        [found, text = DocumentText(&bench_.editor)] { *found = ValidateHtml(text); });
    connect(worker, &QThread::finished, this, [this, worker, found, changes] {
        worker->deleteLater();
        validating_ = false;
        // Lines moved while the checker read the copy: read the text again.
        if (again_ || changes != changes_) {
            validate(false);
            return;
        }
        showValidation(*found, std::exchange(show_, false));
    });
    start(worker);
}

void PageChecks::showValidation(const QList<PageProblem>& found, bool show)
{
    EditorText* e = &bench_.editor;
    EditorMarks::clear(e, EditorMarks::ProblemIndicator, 0, e->SendScintilla(S::SCI_GETLENGTH));
    e->markerDeleteAll(EditorMarks::ErrorMarker);
    e->markerDeleteAll(EditorMarks::WarningMarker);
    QList<ProblemsFrm::Row> rows;
    for (const PageProblem& p : found) {
        const bool error = p.level == PageProblem::Level::Error;
        rows.append({{},
                     p.line,
                     p.column,
                     error ? QStringLiteral("Errore") : QStringLiteral("Avviso"),
                     p.message});
        if (p.line <= 0)
            continue;
        const long pos = EditorMarks::positionOf(e, p.line, p.column);
        EditorMarks::fill(e, EditorMarks::ProblemIndicator, pos, markEnd(e, pos) - pos);
        e->markerAdd(p.line - 1, error ? EditorMarks::ErrorMarker : EditorMarks::WarningMarker);
    }
    e->setMarginWidth(EditorMarks::MarkerMargin, found.isEmpty() ? 0 : 14);
    frame().setRows(QStringLiteral("Validazione"), rows);
    if (show)
        showProblems();
    Q_EMIT validated();
}

void PageChecks::checkLinks()
{
    const QString page = bench_.state.CurrentFileName;
    if (page.isEmpty()) {
        message(QStringLiteral("Salvare il documento prima di controllarne i collegamenti."));
        return;
    }
    EditorText* e = &bench_.editor;
    const QString pageDir = QFileInfo(page).absolutePath();
    const QString root = isUnder(page, siteRoot_) ? siteRoot_ : pageDir;
    LinkChecker checker(root);
    checker.setFrameNames(checker.frameNamesIn(pageDir).unite(checker.frameNamesIn(root)));
    const QString text = DocumentText(e);
    const QList<LinkProblem> found = checker.checkPage(page, text);

    QList<qsizetype> places;
    QList<ProblemsFrm::Row> rows;
    for (const LinkProblem& p : found) {
        places << p.start << p.start + p.length;
        rows.append({{}, p.line, p.column, QStringLiteral("Collegamento"), p.message});
    }
    const auto* data = reinterpret_cast<const char*>(e->SendScintilla(S::SCI_GETCHARACTERPOINTER));
    const QByteArray utf8 = QByteArray::fromRawData(data,
                                                    qsizetype(e->SendScintilla(S::SCI_GETLENGTH)));
    const QList<long> bytes = EditorMarks::byteOffsets(utf8, places);
    EditorMarks::clear(e, EditorMarks::LinkIndicator, 0, long(utf8.size()));
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        EditorMarks::fill(e, EditorMarks::LinkIndicator, bytes[i], bytes[i + 1] - bytes[i]);
    frame().setRows(QStringLiteral("Collegamenti"), rows);
    showProblems();
}

void PageChecks::checkSite()
{
    Platform::FileRequest request;
    request.title = QStringLiteral("Controlla sito: scegli la pagina principale del sito");
    request.filters = {QStringLiteral("Pagine HTML (*.htm *.html)"),
                       QStringLiteral("Tutti i file (*)")};
    if (!bench_.state.CurrentFileName.isEmpty())
        request.directory = QFileInfo(bench_.state.CurrentFileName).absolutePath();
    const QString chosen = bench_.platform.openFileName(bench_.dialogParent, request);
    if (chosen.isEmpty())
        return;
    const QString root = QFileInfo(chosen).absolutePath();
    siteRoot_ = root;
    cancel_ = std::make_shared<std::atomic_bool>(false);

    if (progress_)
        progress_->deleteLater();
    progress_ = new QProgressDialog(QStringLiteral("Controllo del sito in corso..."),
                                    QStringLiteral("Annulla"), 0, 0, bench_.dialogParent);
    progress_->setObjectName(QStringLiteral("SiteProgress"));
    progress_->setWindowTitle(QStringLiteral("Controlla sito"));
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, &PageChecks::cancelSiteCheck);

    using Found = QList<std::pair<QString, LinkProblem>>;
    auto found = std::make_shared<Found>();
    const auto cancel = cancel_;
    QThread* worker = QThread::create([this, found, cancel, root] {
        const QStringList pages = LinkChecker::sitePages(root);
        LinkChecker checker(root);
        QSet<QString> frames;
        for (const QString& page : pages)
            frames.unite(ReadPageReferences(LinkChecker::readPage(page)).frameNames);
        checker.setFrameNames(frames);
        for (qsizetype i = 0; i < pages.size() && !cancel->load(); ++i) {
            // Only this object is touched from here; it waits for the worker when it goes.
            QMetaObject::invokeMethod(
                this,
                [this, i, n = pages.size()] {
                    if (progress_) {
                        progress_->setMaximum(int(n));
                        progress_->setValue(int(i));
                    }
                },
                Qt::QueuedConnection);
            for (const LinkProblem& p :
                 checker.checkPage(pages[i], LinkChecker::readPage(pages[i])))
                found->append({pages[i], p});
        }
    });
    connect(worker, &QThread::finished, this, [this, worker, found, root, cancel] {
        worker->deleteLater();
        // Later: a modal progress dialog may be inside setValue(), which runs events.
        if (progress_) {
            progress_->hide();
            progress_->deleteLater();
            progress_ = nullptr;
        }
        showSite(root, *found, cancel->load());
    });
    start(worker);
}

void PageChecks::showSite(const QString& root, const QList<std::pair<QString, LinkProblem>>& found,
                          bool cancelled)
{
    QList<ProblemsFrm::Row> rows;
    for (const auto& [page, p] : found)
        rows.append({page, p.line, p.column, QStringLiteral("Collegamento"), p.message});
    frame().setRows(QStringLiteral("Sito"), rows);
    frame().setWindowTitle(QStringLiteral("Problemi - ") + QDir::toNativeSeparators(root) +
                           (cancelled ? QStringLiteral(" (controllo annullato)") : QString()));
    showProblems();
    Q_EMIT siteChecked();
}

void PageChecks::jump(const ProblemsFrm::Row& row)
{
    if (!row.file.isEmpty() && row.file != bench_.state.CurrentFileName) {
        OpenDocumentFile(bench_, row.file);
        if (bench_.state.CurrentFileName != row.file)
            return;
    }
    EditorMarks::jumpTo(&bench_.editor,
                        EditorMarks::positionOf(&bench_.editor, row.line, row.column));
}

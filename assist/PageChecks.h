#pragma once

#include "assist/HtmlValidation.h"
#include "assist/ProblemsWindow.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <memory>

class QProgressDialog;
class QThread;
struct LinkProblem;
struct SiteProgress;
struct Workbench;

// Validation (in a worker thread, on a copy of the text), the link and anchor check of the
// page and of a whole site: squiggles, margin marks and the "Problemi" window.
// The window thread never waits for the checker: a change of the document stops it (and it
// starts again once the author pauses), another document drops its findings.
class PageChecks final : public QObject {
    Q_OBJECT
public:
    // Marks put on the editor in one go; the others follow while the window thread is idle.
    static constexpr int MarksPerSlice = 64;
    static constexpr int QuietBeforeRecheckMs = 1000;
    // A page larger than this is validated after a save only when asked ("Valida pagina"):
    // its validation would cost more than half of opening it.
    static constexpr qsizetype ValidateAfterSaveBytes = 512 * 1024;

    explicit PageChecks(Workbench& bench);
    ~PageChecks() override;

    // `show`: bring up the problems window (on demand); after a save the marks change quietly.
    void validate(bool show = true);
    void checkLinks();
    // Asks for the site's main page; every page under its folder is checked.
    void checkSite();
    void cancelSiteCheck() { cancel_->store(true); }
    void showProblems();

    ProblemsWindow* problems() const { return problems_; }
    // The list of the site check's findings: a tab of the site panel's area where the program
    // has one, else the problems window itself.
    ProblemsWindow* siteProblems() const { return siteProblems_ ? siteProblems_ : problems_; }
    bool isValidating() const { return validating_; }
    // The limits each check runs with; tests make them small.
    void setLimits(int listed, qint64 budgetMs, int depth);
    void setValidateAfterSaveBytes(qsizetype bytes) { afterSaveBytes_ = bytes; }
    bool isCheckingLinks() const { return checkingLinks_; }

    // Puts the next slice of validation marks on the editor; false when none are left.
    bool markSlice();
    qsizetype marksPending() const { return marks_.size() - marked_; }

Q_SIGNALS:
    // The findings are in the list; their marks may still be coming.
    void validationListed();
    // The findings are in the list and all marked.
    void validated();
    void siteChecked();
    // The link check of the page is listed and marked.
    void linksChecked();

private:
    // What the link check's worker hands back: the rows and the byte ranges to mark.
    struct LinkFindings {
        QList<ProblemsWindow::Row> rows;
        QList<std::pair<long, long>> marks;
    };
    void validateAfterSave();
    void showLinks(const QString& page, const LinkFindings& found);
    bool markLinkSlice();
    void showValidation(const ValidationReport& report, bool show);
    void documentReplaced();
    void clearValidationMarks();
    void showProgress(const SiteProgress& at);
    void showSite(const QString& root, const QList<std::pair<QString, LinkProblem>>& found,
                  bool cancelled);
    void jump(const ProblemsWindow::Row& row);
    void message(const QString& text);
    ProblemsWindow& frame();
    ProblemsWindow& siteList();
    void start(QThread* worker);

    Workbench& bench_;
    QPointer<ProblemsWindow> problems_;
    QPointer<ProblemsWindow> siteProblems_;
    QPointer<QProgressDialog> progress_;
    QList<QPointer<QThread>> workers_;  // waited for when the editor goes
    QString siteRoot_;
    bool validating_ = false;
    bool again_ = false;
    bool show_ = false;
    quint64 changes_ = 0;
    quint64 documents_ = 0;  // documents opened, reloaded or emptied
    std::shared_ptr<std::atomic_bool> stopValidation_ = std::make_shared<std::atomic_bool>(false);
    QTimer recheck_;
    QTimer marking_;
    QList<PageProblem> marks_;
    qsizetype marked_ = 0;
    int listed_ = 300;
    qint64 budgetMs_ = 15000;
    int depth_ = 1000;
    qsizetype afterSaveBytes_ = ValidateAfterSaveBytes;
    bool checkingLinks_ = false;
    QTimer linkMarking_;
    QList<std::pair<long, long>> linkMarks_;  // byte ranges still to mark
    qsizetype linkMarked_ = 0;
    std::shared_ptr<std::atomic_bool> cancel_ = std::make_shared<std::atomic_bool>(false);
};

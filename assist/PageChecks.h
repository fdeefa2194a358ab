#pragma once

#include "assist/ProblemsFrm.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <memory>

class QProgressDialog;
class QThread;
struct LinkProblem;
struct PageProblem;
struct SiteProgress;
struct Workbench;

// Validation (in a worker thread, on a copy of the text), the link and anchor check of the
// page and of a whole site: squiggles, margin marks and the "Problemi" window.
class PageChecks final : public QObject {
    Q_OBJECT
public:
    explicit PageChecks(Workbench& bench);
    ~PageChecks() override;

    // `show`: bring up the problems window (on demand); after a save the marks change quietly.
    void validate(bool show = true);
    void checkLinks();
    // Asks for the site's main page; every page under its folder is checked.
    void checkSite();
    void cancelSiteCheck() { cancel_->store(true); }
    void showProblems();

    ProblemsFrm* problems() const { return problems_; }
    bool isValidating() const { return validating_; }

Q_SIGNALS:
    void validated();
    void siteChecked();

private:
    void showValidation(const QList<PageProblem>& found, bool show);
    void showProgress(const SiteProgress& at);
    void showSite(const QString& root, const QList<std::pair<QString, LinkProblem>>& found,
                  bool cancelled);
    void jump(const ProblemsFrm::Row& row);
    void message(const QString& text);
    ProblemsFrm& frame();
    void start(QThread* worker);

    Workbench& bench_;
    QPointer<ProblemsFrm> problems_;
    QPointer<QProgressDialog> progress_;
    QList<QPointer<QThread>> workers_;  // waited for when the editor goes
    QString siteRoot_;
    bool validating_ = false;
    bool again_ = false;
    bool show_ = false;
    quint64 changes_ = 0;
    std::shared_ptr<std::atomic_bool> cancel_ = std::make_shared<std::atomic_bool>(false);
};

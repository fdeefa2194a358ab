#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <atomic>
#include <functional>
#include <utility>

// What a page points at and what it defines, with the places of the values.
struct PageReference {
    enum class Kind { Resource, Target };  // HREF/SRC/BACKGROUND/url(), or a frame TARGET
    Kind kind = Kind::Resource;
    qsizetype start = 0;
    qsizetype length = 0;
    QString value;  // as written, references decoded
};

struct PageReferences {
    QList<PageReference> references;
    QSet<QString> anchors;     // NAME of A and every ID
    QSet<QString> frameNames;  // NAME of FRAME and IFRAME
};

PageReferences ReadPageReferences(QStringView html);

struct LinkProblem {
    qsizetype start = 0;
    qsizetype length = 0;
    int line = 0;    // 1-based
    int column = 0;  // 1-based, in characters
    QString value;
    QString message;  // Italian
};

// Checks the links of local pages against the files under a site folder, as a Linux web
// server would see them: names compared case by case, "/x" from the site folder, anchors
// looked up in the target page. Pages read for their anchors are kept for the next look.
class LinkChecker final {
public:
    explicit LinkChecker(const QString& siteRoot);

    // Frame names that TARGET may use besides the page's own: those of the site's framesets.
    void setFrameNames(const QSet<QString>& names) { frameNames_ = names; }
    // The frame names of the pages in `folder` (not its subfolders).
    QSet<QString> frameNamesIn(const QString& folder);

    QList<LinkProblem> checkPage(const QString& pagePath, QStringView html);

    // The HTML pages under `folder`, sorted, subfolders included. `found` is told the count
    // now and then; `cancel` stops the listing between two files.
    static QStringList sitePages(const QString& folder, const std::atomic_bool* cancel = nullptr,
                                 const std::function<void(qsizetype)>& found = {});
    // The text of a page file (UTF-8, or Windows-1252 when it is not valid UTF-8). Only a
    // regular file is read, as a document is opened: a pipe or a device reads as "".
    static QString readPage(const QString& path);

private:
    QString checkResource(const QString& pageDir, const QString& pageFile, const QString& value,
                          const QSet<QString>& ownAnchors);
    const QSet<QString>& anchorsOf(const QString& path);

    QString root_;
    QSet<QString> frameNames_;
    QHash<QString, QSet<QString>> anchors_;
    QHash<QString, QStringList> listings_;  // folders listed to find names in another case
};

// Where a site check is: listing the pages (`total` 0), reading their frame names, checking them.
struct SiteProgress {
    enum class Phase { Listing, Reading, Checking };
    Phase phase = Phase::Listing;
    qsizetype done = 0;
    qsizetype total = 0;
};
using SiteProblems = QList<std::pair<QString, LinkProblem>>;  // page, problem

// Checks the links of every page under `root`. `cancel` is looked at between any two files,
// so the check stops promptly in every phase; `progress` is told where it is.
SiteProblems CheckSite(const QString& root, const std::atomic_bool& cancel,
                       const std::function<void(const SiteProgress&)>& progress = {});

// The name on disk of a file that differs from `path` only in case; "" when there is none.
// `listings` keeps the folders listed for the next look: a page may name many missing files in
// one large folder.
QString CaseMismatch(const QString& path, QHash<QString, QStringList>* listings = nullptr);

#pragma once

#include "sitesearch/SiteSearch.h"

#include <QList>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The results of a search in the site: a row per file (ticked, to replace) with a row per line
// under it, the line's text with its matches marked (and, to replace, the line as it will
// become). Rows arrive while the search runs, with its progress and "Annulla". Enter or a
// double click on a row asks for that page at that line.
class SiteResultsPage final : public QWidget {
    Q_OBJECT
public:
    static inline const QString ObjectName = QStringLiteral("RisultatiSitoFrm");

    explicit SiteResultsPage(QWidget* parent = nullptr);

    // Empties the list for a new search of `query`.
    void start(const SiteQuery& query);
    void addFiles(QList<FileMatches> files);
    void setProgress(qsizetype done, qsizetype total);
    void finish(const SiteSearchSummary& summary);
    // After a replace: the list is of no more use, the summary says what was done.
    void replaced(const QString& summary);

    const QList<FileMatches>& files() const { return files_; }
    // The files whose tick is on (a replace), in list order.
    QList<qsizetype> tickedFiles() const;
    QTreeWidget* list() const { return list_; }
    bool searching() const { return searching_; }

Q_SIGNALS:
    void cancelRequested();
    void openRequested(const QString& path, int line, qint64 byteColumn, qint64 byteLength);
    void replaceRequested();

private:
    void activate(QTreeWidgetItem* item);
    void updateButtons();

    QLabel* summary_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* replace_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QList<FileMatches> files_;
    SiteQuery query_;
    bool searching_ = false;
    qsizetype matches_ = 0;
};

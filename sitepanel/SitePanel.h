#pragma once

#include <QString>
#include <QStringList>
#include <QTabWidget>

class QLabel;
class QMimeData;
class QToolButton;
class QTreeView;
class SiteModel;

// "Sito": the area on the left of the editor. Its first tab, "File", shows the tree of the
// site's folder, the kind of each file beside its name; the other rooms add tabs of their own.
// A file activated (double click, Enter) is asked to be opened; files dragged out of the tree
// carry their paths in a type of their own, so that only the editor takes them.
class SitePanel final : public QTabWidget {
    Q_OBJECT
public:
    // The object names tests find the panel and its tree by.
    static inline const QString ObjectName = QStringLiteral("SitePanel");
    static inline const QString TreeName = QStringLiteral("SiteTree");
    // The type of a drag of the tree's files: their full paths, one a line, in UTF-8.
    static inline const QString DragType = QStringLiteral("application/x-zenfo-site-files");

    explicit SitePanel(QWidget* parent = nullptr);

    // Shows the tree of `folder`; "" shows a hint instead.
    void setFolder(const QString& folder);
    QString folder() const { return folder_; }
    QTreeView* tree() const { return tree_; }
    QString pathAt(const QModelIndex& index) const;
    // The index of the file at `path` in the tree (loaded in the background: it may not be
    // there yet).
    QModelIndex indexOfFile(const QString& path) const;

    // Shows `page` as a tab named `title` and brings it forward; a page shown before keeps its
    // tab. Every tab but "File" can be closed.
    void showPage(QWidget* page, const QString& title);

    // The files a drag of the tree carries; empty for any other drag.
    static QStringList draggedFiles(const QMimeData* data);
    // The keyboard goes to the list of the tab in front.
    void focusCurrent();

Q_SIGNALS:
    // A file of the tree was activated.
    void fileActivated(const QString& path);
    // The folder button was pressed.
    void chooseFolderAsked();
    // The folder's tree finished loading a folder.
    void folderLoaded(const QString& path);
    // Esc in the panel: the keyboard goes back to the editor.
    void leaveAsked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void activate(const QModelIndex& index);

    QString folder_;
    SiteModel* model_ = nullptr;
    QTreeView* tree_ = nullptr;
    QLabel* place_ = nullptr;
    QLabel* hint_ = nullptr;
    QToolButton* choose_ = nullptr;
};

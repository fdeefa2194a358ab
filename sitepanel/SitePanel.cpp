/*
 * Builds the "Sito" tab widget. A read-only file-system model subclass, with its own headings and
 * kind names, feeds the tree in the first tab; a label with the folder's name and a folder button
 * sit above it, and a hint takes its place while no folder is set. Activating a file, pressing the
 * button, the model finishing a folder and Esc become signals for whoever drives the panel. Drags
 * are encoded by SiteModel::mimeData and decoded by draggedFiles, which must agree on one path per
 * line in UTF-8. Tabs added through showPage can be closed; tab 0 has its close buttons removed.
 */
#include "sitepanel/SitePanel.h"

#include "sitepanel/SiteFiles.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QTabBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The kinds of the site's files by their own names, instead of the desktop's.
class SiteIcons final : public QFileIconProvider {
public:
    // This is the text the model shows in its type column; a file of no known kind is shown as
    // "File".
    QString type(const QFileInfo& info) const override
    {
        const QString name = SiteFileKindName(SiteFileKindOf(info.fileName(), info.isDir()));
        return name.isEmpty() ? QStringLiteral("File") : name;
    }
};

enum Column { NameColumn = 0, SizeColumn = 1, TypeColumn = 2, DateColumn = 3 };

}  // namespace

// The folder's files, read-only, with Italian headings; a drag carries the paths in the
// panel's own type and is always a copy.
class SiteModel final : public QFileSystemModel {
public:
    explicit SiteModel(QObject* parent)
        : QFileSystemModel(parent)
    {
        // Read by the model's loading thread, which may outlive the model by a moment.
        static SiteIcons icons;
        setIconProvider(&icons);
        setReadOnly(true);
        // Links are listed as links rather than as the files they point to.
        setResolveSymlinks(false);
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // Only the horizontal display text is replaced; other roles and orientations keep the base
        // model's answer.
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return QFileSystemModel::headerData(section, o, role);
        switch (section) {
        case NameColumn:
            return QStringLiteral("Nome");
        case SizeColumn:
            return QStringLiteral("Dimensione");
        case TypeColumn:
            return QStringLiteral("Tipo");
        default:
            // Any section past Tipo, which here is the date column, reads "Modificato".
            return QStringLiteral("Modificato");
        }
    }

    QStringList mimeTypes() const override { return {SitePanel::DragType}; }

    // A selected row brings one index per column, so only the name column is kept, one path per
    // row; folders are left out, and a selection of only folders gives no drag data at all.
    QMimeData* mimeData(const QModelIndexList& indexes) const override
    {
        QStringList paths;
        for (const QModelIndex& index : indexes) {
            if (index.column() == NameColumn && !isDir(index))
                paths << filePath(index);
        }
        if (paths.isEmpty())
            return nullptr;
        auto* data = new QMimeData;
        // Joined with '\n' because draggedFiles splits on it.
        data->setData(SitePanel::DragType, paths.join(u'\n').toUtf8());
        return data;
    }

    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
};

SitePanel::SitePanel(QWidget* parent)
    : QTabWidget(parent)
{
    setObjectName(ObjectName);
    setDocumentMode(true);
    setTabsClosable(true);

    auto* files = new QWidget(this);
    files->setObjectName(QStringLiteral("SiteFiles"));
    place_ = new QLabel(files);
    place_->setObjectName(QStringLiteral("SiteFolderLbl"));
    place_->setTextFormat(Qt::PlainText);
    place_->setMinimumWidth(40);
    choose_ = new QToolButton(files);
    choose_->setObjectName(QStringLiteral("SiteFolderCmd"));
    choose_->setText(QStringLiteral("..."));
    choose_->setToolTip(QStringLiteral("Scegli cartella del sito..."));
    choose_->setAccessibleName(QStringLiteral("Scegli cartella del sito"));
    connect(choose_, &QToolButton::clicked, this, &SitePanel::chooseFolderAsked);
    hint_ = new QLabel(QStringLiteral("Nessuna cartella: aprire una pagina salvata o scegliere la "
                                      "cartella del sito."),
                       files);
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    model_ = new SiteModel(this);
    connect(model_, &QFileSystemModel::directoryLoaded, this, &SitePanel::folderLoaded);
    tree_ = new QTreeView(files);
    tree_->setObjectName(TreeName);
    tree_->setModel(model_);
    tree_->setUniformRowHeights(true);
    tree_->setSortingEnabled(true);
    tree_->sortByColumn(NameColumn, Qt::AscendingOrder);
    // Only the name and the kind are shown.
    tree_->setColumnHidden(SizeColumn, true);
    tree_->setColumnHidden(DateColumn, true);
    tree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree_->setDragEnabled(true);
    tree_->setDragDropMode(QAbstractItemView::DragOnly);
    tree_->setDefaultDropAction(Qt::CopyAction);
    // The names take what the kinds leave.
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    tree_->header()->setSectionResizeMode(TypeColumn, QHeaderView::ResizeToContents);
    // The panel filters the tree's keys so that Enter can open and close folders (see
    // eventFilter).
    tree_->installEventFilter(this);
    connect(tree_, &QTreeView::activated, this, &SitePanel::activate);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(place_, 1);
    top->addWidget(choose_);
    auto* layout = new QVBoxLayout(files);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(tree_, 1);
    layout->addWidget(hint_, 1);
    addTab(files, QStringLiteral("File"));
    // "File" stays.
    tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);
    tabBar()->setTabButton(0, QTabBar::LeftSide, nullptr);
    connect(this, &QTabWidget::tabCloseRequested, this, [this](int index) {
        // Guards the "File" tab even if a close request reaches it.
        if (index > 0)
            removeTab(index);
    });
    // Starts with no folder: hint shown, tree hidden.
    setFolder({});
}

void SitePanel::setFolder(const QString& folder)
{
    folder_ = folder;
    tree_->setVisible(!folder.isEmpty());
    hint_->setVisible(folder.isEmpty());
    if (folder.isEmpty()) {
        place_->setText(QStringLiteral("Nessuna cartella"));
        place_->setToolTip({});
        return;
    }
    // The last part of the path, "prova" for "/home/u/prova"; a root folder has none, so the whole
    // path is shown instead.
    const QString name = QDir(folder).dirName();
    place_->setText(name.isEmpty() ? folder : name);
    place_->setToolTip(QDir::toNativeSeparators(folder));
    // setRootPath starts loading in the background and returns the root's index at once;
    // folderLoaded reports each folder as it is read.
    tree_->setRootIndex(model_->setRootPath(folder));
}

QString SitePanel::pathAt(const QModelIndex& index) const
{
    return model_->filePath(index);
}

QModelIndex SitePanel::indexOfFile(const QString& path) const
{
    // An invalid index when the file is outside the root or not read yet.
    return model_->index(path);
}

void SitePanel::showPage(QWidget* page, const QString& title)
{
    // A page already in a tab is found by identity and only renamed.
    int at = indexOf(page);
    if (at < 0)
        at = addTab(page, title);
    else
        setTabText(at, title);
    // The tooltip comes from the page's window title, not from `title`.
    setTabToolTip(at, page->windowTitle());
    setCurrentIndex(at);
}

QStringList SitePanel::draggedFiles(const QMimeData* data)
{
    if (!data || !data->hasFormat(DragType))
        return {};
    // Empty parts are skipped, so a trailing newline or empty data adds no "" path.
    return QString::fromUtf8(data->data(DragType)).split(u'\n', Qt::SkipEmptyParts);
}

bool SitePanel::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a folder opens or closes it, as a double click does.
    if (watched == tree_ && event->type() == QEvent::KeyPress) {
        // Returning true eats the key, so on a folder the tree never emits activated; on a file
        // Enter passes on and reaches activate.
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = tree_->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid() &&
            model_->isDir(current)) {
            tree_->setExpanded(current, !tree_->isExpanded(current));
            return true;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

void SitePanel::focusCurrent()
{
    if (QWidget* page = currentWidget()) {
        // The first item view inside the page, which for "File" is the tree; a page with none
        // takes the focus itself.
        auto* list = page->findChild<QAbstractItemView*>();
        (list ? list : page)->setFocus(Qt::OtherFocusReason);
    }
}

void SitePanel::keyPressEvent(QKeyEvent* event)
{
    // What the tree and the lists of the tabs leave of Esc.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Q_EMIT leaveAsked();
        return;
    }
    QTabWidget::keyPressEvent(event);
}

void SitePanel::activate(const QModelIndex& index)
{
    // Folders are skipped here: a double click on them expands or collapses instead.
    if (index.isValid() && !model_->isDir(index))
        Q_EMIT fileActivated(model_->filePath(index));
}

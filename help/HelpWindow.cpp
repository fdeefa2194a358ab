/*
 * Builds the help window and serves its pages from the help data. Each contents entry keeps its
 * target in the tree item, and choosing it calls openTopic, which turns the topic into a
 * qrc:/help/ URL whose page HelpBrowser::loadResource takes from the stored text. The browser's
 * sourceChanged brings pageChanged, which sets the title and marks the matching entry with the
 * tree's signals blocked, while clicked links go to followLink. ShowHelpWindow keeps one window
 * per parent, and UseHelpWindow makes it the platform's help viewer.
 */
#include "help/HelpWindow.h"

#include "core/StringTable.h"
#include "help/HelpIndex.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Links with this scheme or with none stay in the browser, and loadResource serves pages only for
// it.
const QString PageScheme = QStringLiteral("qrc");

// The page and anchor of a help URL ("qrc:/help/menu-file.html#mnuFileApri").
QString topicOf(const QUrl& url)
{
    QString topic = url.fileName();
    if (url.hasFragment())
        topic += u'#' + url.fragment();
    return topic;
}

QUrl urlOf(const QString& topic)
{
    // A topic with no page part, such as "" or "#anchor", opens the start page;
    // "menu-file.html#mnuFileApri" gives qrc:/help/menu-file.html with the fragment mnuFileApri.
    const QString page = Help::PageOf(topic).isEmpty() ? Help::StartPage : Help::PageOf(topic);
    QUrl url(QStringLiteral("qrc:/help/") + page);
    const QString anchor = Help::AnchorPartOf(topic);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    return url;
}

QToolButton* toolButton(QWidget* parent, const char* name, int text, QStyle::StandardPixmap icon)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(StringTable::text(text));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    // Links are followed by the window: pages of the help here, addresses by the desktop.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    document()->setDefaultStyleSheet(
        QStringLiteral("body { margin: 8px; } h1 { color: #000080; } h2 { color: #000080; } "
                       "table { border-collapse: collapse; border-color: #a0a0b8; } "
                       "td, th { border: 1px solid #c0c0d0; } th { background-color: #e8e8f0; } "
                       "tt, pre { color: #602000; }"));
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (type == QTextDocument::HtmlResource && name.scheme() == PageScheme &&
        name.path().startsWith(QStringLiteral("/help/"))) {
        const QString text = Help::PageText(name.fileName());
        return text.isEmpty() ? Help::MissingPage(name.fileName()) : text;
    }
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , platform_(platform)
    , contents_(new QTreeWidget(this))
    , page_(new HelpBrowser(this))
    , back_(toolButton(this, "HelpBack", 222, QStyle::SP_ArrowBack))
    , forward_(toolButton(this, "HelpForward", 223, QStyle::SP_ArrowForward))
    , home_(toolButton(this, "HelpHome", 229, QStyle::SP_DirHomeIcon))
    , find_(new QLineEdit(this))
    , findStatus_(new QLabel(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(StringTable::text(220));
    contents_->setObjectName(QStringLiteral("HelpContents"));
    page_->setObjectName(QStringLiteral("HelpPage"));
    find_->setObjectName(QStringLiteral("HelpFind"));
    find_->setClearButtonEnabled(true);
    findStatus_->setObjectName(QStringLiteral("HelpFindStatus"));

    auto* findLabel = new QLabel(StringTable::text(224), this);
    findLabel->setBuddy(find_);
    auto* bar = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(back_), static_cast<QWidget*>(forward_),
                       static_cast<QWidget*>(home_)})
        bar->addWidget(w);
    bar->addSpacing(16);
    bar->addWidget(findLabel);
    bar->addWidget(find_, 1);
    bar->addWidget(findStatus_);

    auto* split = new QSplitter(this);
    split->addWidget(contents_);
    split->addWidget(page_);
    split->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(split, 1);
    // The tree must be filled before contentsWidth measures its column for the splitter sizes.
    buildContents();
    // The contents as wide as their longest entry, so none is cut off.
    split->setSizes({contentsWidth(), 640});

    // Both start disabled; the browser's backwardAvailable and forwardAvailable signals switch
    // them as its history fills.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, page_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, page_, &QTextBrowser::forward);
    connect(home_, &QToolButton::clicked, this, [this] { openTopic(Help::StartPage); });
    connect(page_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(page_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(page_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    connect(page_, &QTextBrowser::sourceChanged, this, &HelpWindow::pageChanged);
    // Each entry's target is in its UserRole data; a null item, as currentItemChanged gives when
    // the current item is cleared, opens nothing.
    const auto openItem = [this](QTreeWidgetItem* item) {
        if (item)
            openTopic(item->data(0, Qt::UserRole).toString());
    };
    connect(contents_, &QTreeWidget::itemActivated, this, openItem);
    connect(contents_, &QTreeWidget::itemClicked, this, openItem);
    // The arrow keys move through the contents and show each page on the way.
    connect(contents_, &QTreeWidget::currentItemChanged, this, openItem);
    connect(find_, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
    connect(find_, &QLineEdit::textChanged, findStatus_, &QLabel::clear);
    // Shortcuts of their own: a button's shortcut clicks it only after a short animation.
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, page_,
            &QTextBrowser::backward);
    connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, page_,
            &QTextBrowser::forward);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        find_->setFocus();
        find_->selectAll();
    });
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this,
            &HelpWindow::findNext);
    resize(920, 640);
}

void HelpWindow::buildContents()
{
    contents_->setHeaderHidden(true);
    contents_->setColumnCount(1);
    // The column grows with its longest entry and scrolls; nothing is elided.
    contents_->header()->setStretchLastSection(false);
    contents_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    contents_->setTextElideMode(Qt::ElideNone);
    // parents holds the last item seen at each level: an entry at level n goes under parents[n-1],
    // a level-0 entry or one deeper than any open parent goes to the top, and afterwards the list
    // is cut to the entry's level and the entry appended. Levels 0, 1, 2, 1 put B under A, C under
    // B and D under A again.
    QList<QTreeWidgetItem*> parents;
    for (const HelpEntry& e : Help::Contents()) {
        QTreeWidgetItem* item = e.level == 0 || parents.size() < e.level
            ? new QTreeWidgetItem(contents_)
            : new QTreeWidgetItem(parents[e.level - 1]);
        item->setText(0, e.title);
        item->setData(0, Qt::UserRole, e.target);
        parents.resize(e.level);
        parents.append(item);
    }
    contents_->expandAll();
}

int HelpWindow::contentsWidth() const
{
    // The column is sized first so columnWidth gives the longest entry; both frame sides, the
    // scroll bar and four spare pixels are added, so a 200-pixel column with a 1-pixel frame and a
    // 16-pixel scroll bar gives 222.
    contents_->resizeColumnToContents(0);
    const int scrollBar = contents_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return contents_->columnWidth(0) + 2 * contents_->frameWidth() + scrollBar + 4;
}

void HelpWindow::openTopic(const QString& topic)
{
    page_->setSource(urlOf(topic));
}

QString HelpWindow::currentTopic() const
{
    return topicOf(page_->source());
}

void HelpWindow::followLink(const QUrl& url)
{
    // Relative links such as "menu-edit.html#x" or "#x" are resolved against the current page and
    // so stay under qrc:/help/: on qrc:/help/index.html, "menu-edit.html#x" gives
    // qrc:/help/menu-edit.html#x. Any other scheme goes to the desktop, and a failure shows the
    // address in a message box.
    if (url.scheme() == PageScheme || url.scheme().isEmpty()) {
        page_->setSource(page_->source().resolved(url));
        return;
    }
    if (!platform_.openUrl(url.toString()))
        platform_.messageBox(this, StringTable::text(220),
                             StringTable::text(215) + u'\n' + url.toString(),
                             Platform::Icon::Exclamation, Platform::Buttons::Ok);
}

void HelpWindow::pageChanged(const QUrl& url)
{
    const QString title = page_->documentTitle();
    setWindowTitle(title.isEmpty() ? StringTable::text(220)
                                   : StringTable::text(220) + QStringLiteral(" - ") + title);
    findStatus_->clear();
    selectContentsFor(topicOf(url));
}

void HelpWindow::selectContentsFor(const QString& topic)
{
    // An entry with exactly this target wins and ends the search; otherwise the first entry on the
    // same page is kept, so "menu-file.html#x" with no entry of its own selects the first entry
    // whose page is menu-file.html.
    QTreeWidgetItem* samePage = nullptr;
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        const QString target = (*it)->data(0, Qt::UserRole).toString();
        if (target == topic) {
            samePage = *it;
            break;
        }
        if (!samePage && Help::PageOf(target) == Help::PageOf(topic))
            samePage = *it;
    }
    // Only shows where the page is: choosing the entry here must not open its own topic.
    // A page outside the contents (the missing page) leaves nothing selected.
    const QSignalBlocker quiet(contents_);
    contents_->setCurrentItem(samePage);
}

bool HelpWindow::findNext()
{
    const QString text = find_->text();
    findStatus_->clear();
    if (text.isEmpty())
        return false;
    // find searches forward from the cursor; when that fails the cursor goes to the start and one
    // more search covers the part above, so the search wraps only once.
    if (page_->find(text))
        return true;
    QTextCursor top = page_->textCursor();
    top.movePosition(QTextCursor::Start);
    page_->setTextCursor(top);
    if (page_->find(text))
        return true;
    findStatus_->setText(StringTable::text(228));
    return false;
}

HelpWindow* ShowHelpWindow(QWidget* parent, const QString& topic, Platform& platform)
{
    HelpWindow* window = nullptr;
    // The Qt::Window flag makes a help window top-level even with a parent, so it appears in this
    // list; the last one whose parent matches is reused.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* h = qobject_cast<HelpWindow*>(w);
        if (h && h->parentWidget() == parent)
            window = h;
    }
    if (!window) {
        window = new HelpWindow(platform, parent);
        // Closing deletes the window, so the next call finds none and creates a fresh one.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->openTopic(topic);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void UseHelpWindow(QtPlatform& platform)
{
    // The viewer captures the platform by reference, so the platform must outlive every call to
    // it.
    platform.setHelpViewer([&platform](QWidget* parent, const QString& topic) {
        ShowHelpWindow(parent, topic, platform);
    });
}

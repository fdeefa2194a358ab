/*
 * Joins the site panel to the workbench. SitePanelController, a child of the editor found again by
 * object name through of(), creates the panel on first need, decides the site's folder (one picked
 * by the user, else the open page's folder), shows and hides the panel keeping the command's tick
 * in step, and stores the shown state, the folder and the width through SitePlace.
 * installSitePanelRoom registers the two commands and the workbench hooks, makes the tree follow
 * the document when it is replaced or saved, and watches the editor's viewport so that files
 * dragged from the tree become tags inserted by dropFiles. A panel saved as shown is shown again
 * once the event loop runs.
 */
#include "sitepanel/SitePanelRoom.h"

#include "core/CommandNames.h"
#include "kit/Commands.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/EventHook.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"
#include "sitepanel/SiteFiles.h"
#include "sitepanel/SitePanel.h"
#include "sitepanel/SitePlace.h"

#include <QDir>
#include <algorithm>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QSplitter>
#include <QUrl>

namespace {

const QString ControllerName = QStringLiteral("SitePanelController");

// The picture's size as the image dialog reads the picture; empty when it cannot be read.
QSize pictureSize(const QString& path)
{
    // size() tries to learn the size without decoding; when it cannot, a new reader decodes the
    // whole picture. An unreadable file gives an invalid size of -1 by -1, so the tag is written
    // without size.
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid())
        return size;
    return QImageReader(path).read().size();
}

// Takes every stage of a drag that carries the tree's files, accepting it as a copy; true only for
// such drags, false for any other event or drag.
bool onDrag(SitePanelController& site, EditorText& editor, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t != QEvent::DragEnter && t != QEvent::DragMove && t != QEvent::Drop)
        return false;
    auto* drag = static_cast<QDropEvent*>(e);
    const QStringList files = SitePanel::draggedFiles(drag->mimeData());
    if (files.isEmpty())
        return false;
    drag->setDropAction(Qt::CopyAction);
    drag->accept();
    if (t == QEvent::Drop) {
        const QPoint at = drag->position().toPoint();
        // The editor position nearest to the drop point, where the text will go.
        const long position = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT, at.x(),
                                                   at.y());
        site.dropFiles(files, position);
    }
    return true;
}

}  // namespace

SitePanelController::SitePanelController(Workbench& wb)
    : QObject(&wb.editor)
    , wb_(wb)
{
    setObjectName(ControllerName);
    const SitePlace::Values saved = SitePlace::load();
    // A stored folder is used only if it is still a folder on disk.
    if (!saved.folder.isEmpty() && QFileInfo(saved.folder).isDir())
        picked_ = saved.folder;
    // Restarted by every splitter move, so the width is stored once, SaveDelayMs after the last
    // move.
    widthSaver_.setSingleShot(true);
    widthSaver_.setInterval(SaveDelayMs);
    connect(&widthSaver_, &QTimer::timeout, this, &SitePanelController::saveWidth);
}

SitePanelController* SitePanelController::of(Workbench& wb)
{
    // Only direct children are searched, as the constructor makes the controller one of the
    // editor.
    return wb.editor.findChild<SitePanelController*>(ControllerName, Qt::FindDirectChildrenOnly);
}

QString SitePanelController::folder() const
{
    if (!picked_.isEmpty())
        return picked_;
    const QString page = wb_.document.fileName;
    // With no folder picked, "/home/u/sito/index.htm" gives "/home/u/sito"; a page never saved
    // gives "".
    return page.isEmpty() ? QString() : QFileInfo(page).absolutePath();
}

bool SitePanelController::isShown() const
{
    return panel_ && !panel_->isHidden();
}

SitePanel& SitePanelController::makePanel()
{
    if (panel_)
        return *panel_;
    // Created without a parent; it gets one from the splitter or as a tool window below.
    panel_ = new SitePanel;
    // Shown by setShown, not by the splitter that takes it.
    panel_->hide();
    connect(panel_, &SitePanel::fileActivated, this, &SitePanelController::open);
    connect(panel_, &SitePanel::chooseFolderAsked, this, &SitePanelController::chooseFolder);
    connect(panel_, &SitePanel::leaveAsked, this,
            [this] { wb_.editor.setFocus(Qt::OtherFocusReason); });
    // placeLeftOfEditor may be unset or give no splitter; then the panel floats as a tool window
    // and no width is stored.
    if (wb_.placeLeftOfEditor)
        splitter_ = wb_.placeLeftOfEditor(panel_);
    if (splitter_)
        connect(splitter_, &QSplitter::splitterMoved, &widthSaver_, qOverload<>(&QTimer::start));
    else
        panel_->setParent(wb_.dialogParent, Qt::Tool);  // a workbench without the shell's place
    return *panel_;
}

void SitePanelController::setShown(bool shown)
{
    // Hiding a panel never made creates nothing and only clears the tick.
    if (!shown && !panel_) {
        wb_.commands.setChecked(Cmd::SitePanel, false);
        return;
    }
    SitePanel& panel = makePanel();
    if (shown != isShown()) {
        // The width is stored before hiding, since saveWidth stores only while the panel is shown.
        if (!shown)
            saveWidth();
        panel.setVisible(shown);
        if (shown) {
            // The folder is set again on each show, as it may have changed while the panel was
            // hidden.
            panel.setFolder(folder());
            restoreWidth();
        }
        // The editor takes its new place at once, not at the splitter's next layout.
        if (splitter_)
            splitter_->refresh();
        SitePlace::save(SitePlace::ShownKey,
                        shown ? QStringLiteral("true") : QStringLiteral("false"));
    }
    // Set even when nothing changed, so the tick always matches the request.
    wb_.commands.setChecked(Cmd::SitePanel, shown);
}

void SitePanelController::saveWidth()
{
    if (!splitter_ || !isShown() || splitter_->sizes().isEmpty())
        return;
    const int width = splitter_->sizes().constFirst();
    if (width > 0)
        SitePlace::save(SitePlace::WidthKey, QString::number(width));
}

void SitePanelController::restoreWidth()
{
    if (!splitter_ || splitter_->count() != 2)
        return;
    const int saved = SitePlace::load().width;
    // With an 800-pixel splitter and a 5-pixel handle, total is 795 (unless 2 * FirstWidth is
    // more); a stored 1000 is clamped to 675, leaving the editor 120, and a stored 30 becomes 60.
    const int total = std::max(splitter_->width() - splitter_->handleWidth(), 2 * FirstWidth);
    const int width = std::clamp(saved > 0 ? saved : FirstWidth, 60, total - 120);
    splitter_->setSizes({width, total - width});
}

void SitePanelController::follow()
{
    if (panel_ && panel_->folder() != folder())
        panel_->setFolder(folder());
}

void SitePanelController::chooseFolder()
{
    const QString start = folder().isEmpty() ? QDir::homePath() : folder();
    const QString chosen = wb_.platform.chooseFolder(
        wb_.dialogParent, QStringLiteral("Scegli cartella del sito"), start);
    if (chosen.isEmpty())
        return;
    // Stored absolute and normalised: "/a/b/../c/" becomes "/a/c".
    picked_ = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    SitePlace::save(SitePlace::FolderKey, picked_);
    // setShown refreshes the folder only when the panel was hidden, so follow updates a panel
    // already shown.
    setShown(true);
    follow();
}

void SitePanelController::open(const QString& path)
{
    const QFileInfo file(path);
    if (file.isDir())
        return;
    // The kind comes from the name only; a folder never reaches here.
    const SiteFileKind kind = SiteFileKindOf(file.fileName());
    if (OpensAsDocument(kind)) {
        wb_.openDocument(file.absoluteFilePath());
        return;
    }
    // Pictures open in the browser through a file: address; any other kind gets only a status
    // note.
    if (kind == SiteFileKind::Picture && wb_.openInBrowser) {
        wb_.openInBrowser(QUrl::fromLocalFile(file.absoluteFilePath()).toString());
        return;
    }
    if (wb_.showStatusNote)
        wb_.showStatusNote(QStringLiteral("Il pannello Sito apre pagine, fogli di stile, script, "
                                          "testi e immagini: \"%1\" non è nessuno di questi.")
                               .arg(file.fileName()));
}

void SitePanelController::showPage(QWidget* page, const QString& title)
{
    SitePanel& panel = makePanel();
    panel.showPage(page, title);
    setShown(true);
    panel.focusCurrent();
}

void SitePanelController::dropFiles(const QStringList& paths, long position)
{
    const QString base = DropBase(wb_.document.fileName, folder());
    QStringList pieces;
    for (const QString& path : paths) {
        // Anything that is not a picture, style sheets and scripts included, becomes a link.
        const SiteFileKind kind = SiteFileKindOf(path);
        if (kind == SiteFileKind::Picture) {
            const QSize size = pictureSize(path);
            pieces << DroppedPictureTag(path, base, size.width(), size.height());
        } else {
            pieces << DroppedPageLink(path, base);
        }
    }
    if (pieces.isEmpty())
        return;
    EditorText& e = wb_.editor;
    // The pieces are separated by the editor's own line end, so three dropped pictures land on
    // three lines.
    const QString between = QString::fromLatin1(LineEndBytes(EditorLineEnd(&e)));
    // One undo step for the whole drop, however many files it carries.
    e.beginUndoAction();
    const long end = ReplaceRange(&e, position, position, pieces.join(between));
    e.endUndoAction();
    MoveCaret(&e, end);
    // The drag started in the panel, so the window and the editor take the focus back for typing
    // to go on.
    e.window()->activateWindow();
    e.setFocus(Qt::OtherFocusReason);
}

void installSitePanelRoom(Workbench& wb)
{
    auto* site = new SitePanelController(wb);
    Commands& c = wb.commands;
    // From the keyboard: the tick takes the keyboard to the tree, and back to the editor.
    c.setHandler(Cmd::SitePanel, [site, &wb] {
        site->setShown(!site->isShown());
        if (site->isShown())
            site->panel()->focusCurrent();
        else
            wb.editor.setFocus(Qt::OtherFocusReason);
    });
    c.setHandler(Cmd::ChooseSiteFolder, [site] { site->chooseFolder(); });
    wb.showInSiteArea = [site](QWidget* page, const QString& title) {
        site->showPage(page, title);
    };
    wb.siteFolder = [site] { return site->folder(); };
    // Another page, or this one saved under a name: the tree follows its folder.
    wb.whenDocumentReplaced(site, [site] { site->follow(); });
    // A page saved under a new name becomes unmodified; the tree then follows its folder.
    QObject::connect(&wb.editor, &QsciScintilla::modificationChanged, site, [site](bool modified) {
        if (!modified)
            site->follow();
    });
    // Drops land on the viewport, not on the editor widget, so the hook sits there.
    new EventHook(wb.editor.viewport(),
                  [site, &e = wb.editor](QEvent* event) { return onDrag(*site, e, event); });
    if (SitePlace::load().shown)
        QTimer::singleShot(0, site, [site] { site->setShown(true); });
}

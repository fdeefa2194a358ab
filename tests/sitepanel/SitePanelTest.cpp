// The site panel in the main window: its place on the left of the editor (with the preview on
// the right), opening the site's files, files dragged into the page, its memory, and the site
// check's findings in its area.
#include "assist/PageChecks.h"
#include "assist/ProblemsWindow.h"
#include "core/CommandNames.h"
#include "kit/EditorOps.h"
#include "kit/Workbench.h"
#include "preview/PreviewController.h"
#include "preview/PreviewPane.h"
#include "sitepanel/SitePanel.h"
#include "sitepanel/SitePanelRoom.h"
#include "sitepanel/SitePlace.h"
#include "support/QStringPrint.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// Each test gets a fresh temporary site folder. It starts the main window and drives the panel
// through commands, keys, mouse and drag events. Dialogs are answered from the scripted platform's
// queues: fileNames for file and folder choosers, answers for message boxes.
class SitePanelTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // Every helper writes inside this folder, so the test stops here, before any file is
        // written, if the folder could not be made.
        ASSERT_TRUE(site.isValid());
    }

    // The window is sized and exposed because the tests compare on-screen geometry and visual
    // rects of rows.
    MainWindow& startShown()
    {
        start();
        frm->resize(1100, 700);
        frm->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
        return *frm;
    }
    SitePanelController* controller() { return SitePanelController::of(frm->workbench()); }
    // panel() is null until a controller exists, which the first test relies on to show that
    // nothing is built before the panel is first ticked.
    SitePanel* panel() { return controller() ? controller()->panel() : nullptr; }

    // Parent folders are made first, so nested names like "sotto/seconda.htm" work. The QFile
    // closes when it leaves scope, so the bytes are on disk by the time the caller uses the path.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = site.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Writes a real image of the given size, in the format its extension names, so the drop code
    // can read its width and height (64×48 and 7×5 in the drop test).
    QString picture(const QString& name, QSize size)
    {
        const QString path = site.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Opens `path` as "Apri..." does, into an empty editor.
    void open(const QString& path)
    {
        // The scripted platform hands this path to the open dialog. The assert then shows the open
        // went through rather than being refused or cancelled.
        platform.fileNames.push_back(path);
        ASSERT_TRUE(trigger(Cmd::OpenFile));
        ASSERT_EQ(frm->document().fileName, path);
    }

    // The tree's row of `path` on screen (its folders opened), once the panel has read them.
    QModelIndex rowOf(const QString& path)
    {
        // Polls for up to 5 s. Each try expands every ancestor up to the tree's root, because a
        // row under a collapsed folder has an invalid visual rect and could not be clicked or
        // dragged.
        QTreeView* tree = panel()->tree();
        QModelIndex index;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                index = panel()->indexOfFile(path);
                for (QModelIndex up = index.parent(); up.isValid() && up != tree->rootIndex();
                     up = up.parent())
                    tree->expand(up);
                return index.isValid() && tree->visualRect(index).isValid();
            },
            5000))
            << path.toStdString();
        return index;
    }

    // Drags the tree's rows of `paths` and drops them on the editor at byte `position`.
    void dropOnEditor(const QStringList& paths, long position)
    {
        QModelIndexList rows;
        for (const QString& p : paths)
            rows << rowOf(p);
        // The tree model builds the drag data for the collected rows. The caller owns the returned
        // object, so the unique_ptr frees it after both events.
        std::unique_ptr<QMimeData> data(panel()->tree()->model()->mimeData(rows));
        ASSERT_NE(data, nullptr);
        // The drag is the panel's own: a file manager's drop would open the file.
        EXPECT_FALSE(data->hasUrls());
        EditorText* e = frm->editor();
        // The drop point is the window position of byte `position`. It is moved 2 pixels down so
        // it falls inside that line, not on its top edge.
        const QPoint at(int(e->SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0, position)),
                        int(e->SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0, position)) +
                            2);
        // Enter and drop both offer copy and move, and the editor must accept each and choose
        // copy.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(e->viewport(), &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(e->viewport(), &drop);
        EXPECT_TRUE(drop.isAccepted());
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    }

    void shoot(QWidget& w, const char* name)
    {
        // Only when the screenshot folder variable is set. Events are processed first so pending
        // layout is painted before the grab, and the image is saved as name + ".png".
        if (const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR"); !shots.isEmpty()) {
            QApplication::processEvents();
            w.grab().save(shots + u'/' + QString::fromLatin1(name) + QStringLiteral(".png"));
        }
    }

    QTemporaryDir site;
};

// The panel is made on the first tick. With the preview on too, panel, editor and preview run left
// to right inside the editor's former rectangle: the panel starts at its left edge, the preview
// ends at or before its right, and the editor keeps its top and height. Turning both off restores
// the editor's original geometry exactly.
TEST_F(SitePanelTest, TheTickPutsTheTreeOfThePagesFolderLeftOfTheEditorAndThePreviewRight)
{
    startShown();
    const QString page = write(QStringLiteral("index.htm"), "<P>Benvenuti</P>\r\n");
    write(QStringLiteral("stile.css"), "P { color: teal }\r\n");
    picture(QStringLiteral("img/logo.png"), {40, 30});
    open(page);
    EditorText* editor = frm->editor();
    // The editor's geometry before either side exists, the reference for every layout check below.
    const QRect alone = editor->geometry();
    EXPECT_FALSE(frm->commands().isChecked(Cmd::SitePanel));
    EXPECT_EQ(panel(), nullptr);  // nothing made before it is first shown

    ASSERT_TRUE(trigger(Cmd::SitePanel));
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(frm->commands().isChecked(Cmd::SitePanel));
    // No folder has been picked, so the panel takes the open page's folder, here the site folder
    // itself.
    EXPECT_EQ(panel()->folder(), site.path());
    // The keyboard goes to the tree, and Esc brings it back.
    EXPECT_TRUE(panel()->tree()->hasFocus());
    QTest::keyClick(panel()->tree(), Qt::Key_Escape);
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(frm->workbench().siteFolder(), site.path());
    const QModelIndex css = rowOf(site.filePath(QStringLiteral("stile.css")));
    // Column 2 holds the kind label, the same text SiteFileKindName gives.
    EXPECT_EQ(css.siblingAtColumn(2).data().toString(), QStringLiteral("Foglio di stile"));
    EXPECT_EQ(rowOf(page).siblingAtColumn(2).data().toString(), QStringLiteral("Pagina HTML"));
    EXPECT_EQ(rowOf(site.filePath(QStringLiteral("img"))).siblingAtColumn(2).data().toString(),
              QStringLiteral("Cartella"));

    // Both sides at once: the panel, the editor, the preview, left to right, one height.
    ASSERT_TRUE(trigger(Cmd::Preview));
    QApplication::processEvents();
    PreviewPane* pane = PreviewController::of(frm->workbench())->pane();
    ASSERT_NE(pane, nullptr);
    // Panel, preview and editor are mapped into the editor's parent, so all three are compared in
    // one coordinate system.
    QWidget* client = editor->parentWidget();
    const QRect panelRect(panel()->mapTo(client, QPoint()), panel()->size());
    const QRect paneRect(pane->mapTo(client, QPoint()), pane->size());
    const QRect shared = editor->geometry();
    EXPECT_EQ(panelRect.left(), alone.left());
    EXPECT_LT(panelRect.right(), shared.left());
    EXPECT_LT(shared.right(), paneRect.left());
    EXPECT_LE(paneRect.right(), alone.right());
    EXPECT_EQ(shared.top(), alone.top());
    EXPECT_EQ(shared.height(), alone.height());
    EXPECT_EQ(panelRect.top(), alone.top());
    shoot(*frm, "SitePanelWithPreview");

    ASSERT_TRUE(trigger(Cmd::Preview));
    ASSERT_TRUE(trigger(Cmd::SitePanel));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(editor->geometry(), alone);
}

// Enter on a folder expands it. Enter on a page goes through the same path as opening a file:
// since the editor holds text, a warning box comes first. Cancel leaves the file name and text
// unchanged, while Ok replaces them. Because no folder was picked, the tree then moves to the new
// page's folder.
TEST_F(SitePanelTest, EnterOrADoubleClickOpensAPageAsApriDoesAskingFirst)
{
    startShown();
    const QString first = write(QStringLiteral("index.htm"), "<P>prima</P>\r\n");
    const QString second = write(QStringLiteral("sotto/seconda.htm"), "<P>seconda</P>\r\n");
    write(QStringLiteral("stile.css"), "B { }\r\n");
    open(first);
    ASSERT_TRUE(trigger(Cmd::SitePanel));
    QTreeView* tree = panel()->tree();

    // A folder opens with Enter, as with a double click.
    const QModelIndex folder = rowOf(site.filePath(QStringLiteral("sotto")));
    tree->setFocus();
    tree->setCurrentIndex(folder);
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(tree->isExpanded(folder));

    // The editor holds text: the question first; Cancel keeps everything.
    tree->setCurrentIndex(rowOf(second));
    // Each queued answer is consumed by the next message box.
    platform.answers.push_back(Platform::Answer::Cancel);
    QTest::keyClick(tree, Qt::Key_Return);
    // Exactly one box: Enter on the folder asked nothing.
    ASSERT_EQ(platform.callsOf(ScriptedPlatform::Kind::MessageBox).size(), 1);
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::MessageBox)[0].title,
              QStringLiteral("Attenzione"));
    EXPECT_EQ(frm->document().fileName, first);
    EXPECT_EQ(text(), QStringLiteral("<P>prima</P>\r\n"));

    platform.answers.push_back(Platform::Answer::Ok);
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(frm->document().fileName, second);
    EXPECT_EQ(text(), QStringLiteral("<P>seconda</P>\r\n"));
    // Nothing picked: the tree follows the page's folder.
    EXPECT_EQ(panel()->folder(), site.filePath(QStringLiteral("sotto")));

    // A style sheet opens as a document too, by a double click.
    platform.fileNames.push_back(site.path());
    // Picking the site folder roots the tree there again, so stile.css, which lies outside
    // "sotto", has a row once more.
    ASSERT_TRUE(trigger(Cmd::ChooseSiteFolder));
    const QModelIndex css = rowOf(site.filePath(QStringLiteral("stile.css")));
    const QRect cell = tree->visualRect(css);
    platform.answers.push_back(Platform::Answer::Ok);
    // As a mouse does it: a click, then the second press that is the double click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(frm->document().fileName, site.filePath(QStringLiteral("stile.css")));
}

// Enter on a picture passes its file URL to the platform's openUrl, with success reported by
// openUrlResult. Enter on a zip leaves the editor without a file name and without text.
TEST_F(SitePanelTest, APictureGoesToTheBrowserAndOtherFilesAreNotOpened)
{
    startShown();
    const QString logo = picture(QStringLiteral("logo.png"), {10, 10});
    const QString zip = write(QStringLiteral("archivio.zip"), "PK");
    platform.fileNames.push_back(site.path());
    ASSERT_TRUE(trigger(Cmd::ChooseSiteFolder));
    // Choosing a folder also shows the panel, with no tick needed first.
    EXPECT_TRUE(panel()->isVisible());
    QTreeView* tree = panel()->tree();
    tree->setFocus();

    platform.openUrlResult = true;
    tree->setCurrentIndex(rowOf(logo));
    QTest::keyClick(tree, Qt::Key_Return);
    const auto urls = platform.callsOf(ScriptedPlatform::Kind::OpenUrl);
    ASSERT_EQ(urls.size(), 1);
    EXPECT_EQ(urls[0].text, QUrl::fromLocalFile(logo).toString());

    tree->setCurrentIndex(rowOf(zip));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(frm->document().fileName, QString());
    EXPECT_EQ(text(), QString());
}

// Drops are written relative to the open page's folder, "sezione": the logo in img climbs with
// "../". The caret ends right after the inserted tag, the editor takes focus, and one undo removes
// the whole insertion.
TEST_F(SitePanelTest, DroppedPicturesAndPagesWritePathsFromTheOpenPage)
{
    startShown();
    const QString page = write(QStringLiteral("sezione/pagina.htm"),
                               "<P>uno</P>\r\n<P>due</P>\r\n");
    const QString logo = picture(QStringLiteral("img/logo.png"), {64, 48});
    const QString near = picture(QStringLiteral("sezione/foto.bmp"), {7, 5});
    const QString other = write(QStringLiteral("storia.htm"), "<P>storia</P>\r\n");
    platform.fileNames.push_back(site.path());
    ASSERT_TRUE(trigger(Cmd::ChooseSiteFolder));
    open(page);
    EXPECT_EQ(panel()->folder(), site.path());  // picked: it stays

    // Between the two paragraphs.
    const long second = long(QByteArray("<P>uno</P>\r\n").size());
    dropOnEditor({logo}, second);
    const QString tag = QStringLiteral(
        "<IMG SRC=\"../img/logo.png\" WIDTH=\"64\" HEIGHT=\"48\" BORDER=\"0\" "
        "ALT=\"logo.png\">");
    EXPECT_EQ(text(), QStringLiteral("<P>uno</P>\r\n") + tag + QStringLiteral("<P>due</P>\r\n"));
    EXPECT_EQ(CaretPosition(frm->editor()), second + tag.size());
    EXPECT_TRUE(frm->editor()->hasFocus());
    // One undo step.
    frm->editor()->undo();
    EXPECT_EQ(text(), QStringLiteral("<P>uno</P>\r\n<P>due</P>\r\n"));

    // Several at once: one a line.
    dropOnEditor({other, near}, 0);
    EXPECT_EQ(text(),
              QStringLiteral("<A HREF=\"../storia.htm\">storia</A>\r\n<IMG SRC=\"foto.bmp\" "
                             "WIDTH=\"7\" HEIGHT=\"5\" BORDER=\"0\" ALT=\"foto.bmp\"><P>uno</P>\r\n"
                             "<P>due</P>\r\n"));
    EXPECT_EQ(frm->document().fileName, page);  // nothing was opened
}

// No page is open, so the unsaved page links from the picked site folder and the link keeps its
// "sotto/" part.
TEST_F(SitePanelTest, APageNeverSavedLinksFromTheSiteFolder)
{
    startShown();
    const QString other = write(QStringLiteral("sotto/altra.htm"), "x");
    platform.fileNames.push_back(site.path());
    ASSERT_TRUE(trigger(Cmd::ChooseSiteFolder));
    dropOnEditor({other}, 0);
    EXPECT_EQ(text(), QStringLiteral("<A HREF=\"sotto/altra.htm\">altra</A>"));
}

// An empty name from the folder dialog counts as Cancel: no panel is made and no settings file is
// written. After a folder is picked and the panel is set to 300 px, hiding and showing it keeps
// that width. A new window started afterwards gets the shown state, folder and width back from
// what SitePlace stored.
TEST_F(SitePanelTest, TheFolderTheTickAndTheWidthAreRememberedAndCancelChangesNothing)
{
    startShown();
    platform.fileNames.push_back(QString());  // Cancel
    ASSERT_TRUE(trigger(Cmd::ChooseSiteFolder));
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(QFile::exists(SitePlace::filePath()));

    platform.fileNames.push_back(site.path());
    ASSERT_TRUE(trigger(Cmd::ChooseSiteFolder));
    ASSERT_NE(panel(), nullptr);
    QSplitter* splitter = controller()->splitter();
    ASSERT_NE(splitter, nullptr);
    // The two sizes add up to the current total, so the second pane takes what the first gives up
    // and the splitter has nothing to rescale.
    const int total = splitter->sizes()[0] + splitter->sizes()[1];
    splitter->setSizes({300, total - 300});
    ASSERT_TRUE(trigger(Cmd::SitePanel));  // hidden: its width is kept
    ASSERT_TRUE(trigger(Cmd::SitePanel));
    EXPECT_EQ(splitter->sizes()[0], 300);
    // Destroys the window. The next startShown builds a fresh one, which can only know the earlier
    // state through what was stored.
    frm.reset();

    // Another program's page elsewhere does not move the picked folder.
    QTemporaryDir elsewhere;
    const QString page = elsewhere.filePath(QStringLiteral("altrove.htm"));
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    startShown();
    QApplication::processEvents();
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(frm->commands().isChecked(Cmd::SitePanel));
    EXPECT_EQ(panel()->folder(), site.path());
    EXPECT_EQ(controller()->splitter()->sizes()[0], 300);
    // Opening a page outside the picked folder leaves the workbench's site folder at the picked
    // one.
    open(page);
    EXPECT_EQ(frm->workbench().siteFolder(), site.path());
    const SitePlace::Values saved = SitePlace::load();
    EXPECT_TRUE(saved.shown);
    EXPECT_EQ(saved.folder, site.path());
    EXPECT_EQ(saved.width, 300);
}

// index.htm links to the missing manca.htm. Running the site check shows and ticks the panel and
// makes the site's problem list its current tab, titled "Problemi del sito" with the site path in
// its tooltip. Activating the one finding opens the page with the caret on that line. A second run
// reuses the tab.
TEST_F(SitePanelTest, TheSiteCheckListsItsFindingsInThePanelAreaAndGoesToTheLine)
{
    startShown();
    const QString index = write(QStringLiteral("index.htm"),
                                "<P>uno</P>\r\n<P>due</P>\r\n<A HREF=\"manca.htm\">x</A>\r\n");
    auto* checks = frm->editor()->findChild<PageChecks*>();
    ASSERT_NE(checks, nullptr);
    // The spy is attached before the command, so a siteChecked emitted before wait() is still
    // counted.
    QSignalSpy done(checks, &PageChecks::siteChecked);
    // The file dialog's answer is the page the check starts from.
    platform.fileNames.push_back(index);
    ASSERT_TRUE(trigger(Cmd::CheckSite));
    ASSERT_TRUE(done.wait(10000));

    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_TRUE(frm->commands().isChecked(Cmd::SitePanel));
    ProblemsWindow* list = checks->siteProblems();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(panel()->currentWidget(), list);
    EXPECT_EQ(panel()->tabText(panel()->currentIndex()), QStringLiteral("Problemi del sito"));
    EXPECT_TRUE(panel()->tabToolTip(panel()->currentIndex()).contains(site.path()));
    // The floating window is not used for them.
    EXPECT_TRUE(checks->problems() == nullptr || !checks->problems()->isVisible());
    ASSERT_EQ(list->list()->topLevelItemCount(), 1);
    QTreeWidgetItem* row = list->list()->topLevelItem(0);
    EXPECT_EQ(row->text(1), QStringLiteral("3"));
    shoot(*frm, "SitePanelProblems");

    // The row opens its page at its line (the editor is empty: no question).
    list->list()->setCurrentItem(row);
    Q_EMIT list->list()->itemActivated(row, 0);
    EXPECT_EQ(frm->document().fileName, index);
    // SCI_LINEFROMPOSITION is zero-based, so 2 is the third line, the one the row shows as 3.
    EXPECT_EQ(frm->editor()->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION,
                                           CaretPosition(frm->editor())),
              2);

    // Shown again, the tab is the same one.
    platform.fileNames.push_back(index);
    ASSERT_TRUE(trigger(Cmd::CheckSite));
    ASSERT_TRUE(done.wait(10000));
    // The count is 2 after the second run, so the list was not added as a tab again.
    EXPECT_EQ(panel()->count(), 2);
}

}  // namespace

/*
 * Checks how an open document reacts when its file changes on disk. DocumentWatch::check is called
 * by hand after each change, except in the rename test, which waits for the watch to notice on its
 * own. Unmodified documents reload quietly; modified ones get a ReloadBar above the editor;
 * deleted or moved files get a notice; oversized files are refused. Saving asks before overwriting
 * a file changed elsewhere and keeps the Unix mode and owner, and the recent-files entries under
 * the File menu are checked for their texts, stored carets and refresh.
 */
#include "FileTestSupport.h"

#include "core/DocumentCodec.h"
#include "files/DocumentWatch.h"
#include "core/FileNames.h"
#include "support/DialogTestSupport.h"
#include "files/RecentFiles.h"
#include "files/RecentMenu.h"
#include "kit/Workbench.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using DiskChanges = FileFixture;

// The watch is looked up from the window's workbench on each call rather than kept.
DocumentWatch& watchOf(MainWindow& w)
{
    return DocumentWatch::of(w.workbench());
}

// Appends at the end of the document, so the expected texts are the old text followed by what was
// typed: for example, vecchio\r\n plus mio gives vecchio\r\nmio.
void typeText(EditorText* e, const QString& t)
{
    e->SendScintilla(QsciScintilla::SCI_DOCUMENTEND);
    e->insert(t);
}

TEST_F(DiskChanges, UnmodifiedDocumentIsReloadedQuietlyCaretKeptOneUndoStep)
{
    MainWindow& w = start();
    const QString p = writeFile(QStringLiteral("a.htm"), "uno\r\ndue\r\ntre\r\n");
    openThroughMenu(p);
    w.editor()->setCursorPosition(2, 1);

    writeFile(QStringLiteral("a.htm"), "UNO\r\ndue\r\ntre e quattro\r\n");
    watchOf(w).check();
    EXPECT_EQ(text(), QStringLiteral("UNO\r\ndue\r\ntre e quattro\r\n"));
    EXPECT_FALSE(w.document().modified);
    int line = 0;
    int index = 0;
    w.editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(boxes().isEmpty());
    // A single undo restores the whole previous text, so the reload is one undo step.
    w.editor()->undo();
    EXPECT_EQ(text(), QStringLiteral("uno\r\ndue\r\ntre\r\n"));

    // A touch without a change of content is no change.
    const QString before = text();
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Only the modification time moves, one minute ahead; the text stays, so equal content is what
    // counts as no change.
    f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    watchOf(w).check();
    EXPECT_EQ(text(), before);
}

TEST_F(DiskChanges, TheWatchFollowsAFileReplacedByRename)
{
    MainWindow& w = start();
    const QString p = writeFile(QStringLiteral("r.htm"), "uno\r\n");
    openThroughMenu(p);
    // Another editor saves as we do: a new file renamed over the old one, twice.
    for (const QByteArray& bytes : {QByteArray("due e tre\r\n"), QByteArray("tre e quattro\r\n")}) {
        const QString temp = writeFile(QStringLiteral("r.tmp"), bytes);
        // ::rename is used because QFile::rename does not overwrite an existing target.
        ASSERT_EQ(::rename(QFile::encodeName(temp).constData(), QFile::encodeName(p).constData()),
                  0);
        const QString expected = QString::fromLatin1(bytes);
        // There is no manual check here: the watch must pick up the change by itself within five
        // seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return text() == expected; }, 5000))
            << text().toStdString();
    }
    EXPECT_FALSE(w.document().modified);
}

TEST_F(DiskChanges, ModifiedDocumentOffersReloadInABar)
{
    MainWindow& w = start();
    w.show();
    const QString p = writeFile(QStringLiteral("b.htm"), "vecchio\r\n");
    openThroughMenu(p);
    typeText(w.editor(), QStringLiteral("mio"));
    ASSERT_TRUE(w.document().modified);

    // The editor's place before the bar appears, used to measure the shift.
    const QRect editorPlace = w.editor()->geometry();
    writeFile(QStringLiteral("b.htm"), "nuovo\r\n");
    watchOf(w).check();
    ReloadBar* bar = watchOf(w).bar();
    ASSERT_TRUE(bar->isVisible());
    // Above the editor, which moves down to make room.
    EXPECT_EQ(bar->geometry().top(), editorPlace.top());
    // Only the editor's top edge moves, down by exactly the bar's height.
    EXPECT_EQ(w.editor()->geometry(), editorPlace.adjusted(0, bar->height(), 0, 0));
    EXPECT_EQ(text(), QStringLiteral("vecchio\r\nmio"));
    EXPECT_EQ(control<QLabel>(*bar, "ReloadLbl")->text(),
              QStringLiteral("b.htm è stato modificato da un altro programma."));
    // When ZENFO_SHOT_DIR is set, a picture of the window with the bar is saved there; otherwise
    // this step is skipped.
    const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR");
    if (!shots.isEmpty()) {
        QCoreApplication::processEvents();
        w.grab().save(shots + QStringLiteral("/reload-bar.png"));
    }

    // Ignora keeps the author's text, and the bar does not come back for the same file.
    bar->ignoreButton()->click();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(w.editor()->geometry(), editorPlace);
    // A second check of the same ignored disk state must not bring the bar back.
    watchOf(w).check();
    EXPECT_FALSE(bar->isVisible());

    // A new change after Ignora does show the bar again, and Reload replaces the author's text and
    // clears the modified flag.
    writeFile(QStringLiteral("b.htm"), "ancora nuovo\r\n");
    watchOf(w).check();
    ASSERT_TRUE(bar->isVisible());
    bar->reloadButton()->click();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(text(), QStringLiteral("ancora nuovo\r\n"));
    EXPECT_FALSE(w.document().modified);
}

// A file deleted or moved away while open: the same bar, saying so, for a modified document or
// not; the text stays; a save writes the file again and the bar goes.
TEST_F(DiskChanges, DeletedOrMovedFileGetsANoticeAndSavingWritesItAgain)
{
    const struct {
        const char* name;
        bool modified;
        // The lambda returns whether the remove or rename succeeded, so a case that cannot take
        // the file away stops at the ASSERT.
        std::function<bool(const QString&)> takeAway;
    } cases[] = {
        {"deleted", false, [](const QString& p) { return QFile::remove(p); }},
        {"moved away", true,
         [](const QString& p) { return QFile::rename(p, p + QStringLiteral(".spostato")); }},
    };
    MainWindow& w = start();
    w.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform.calls.clear();
        const QString p = writeFile(QStringLiteral("via.htm"), "<P>testo</P>\r\n");
        // The editor is cleared first, so opening the file asks nothing about replacing a changed
        // text.
        w.editor()->clear();
        openThroughMenu(p);
        if (c.modified)
            typeText(w.editor(), QStringLiteral("mio"));
        const QString kept = text();
        ReloadBar* bar = watchOf(w).bar();

        ASSERT_TRUE(c.takeAway(p));
        watchOf(w).check();
        ASSERT_FALSE(bar->isHidden());
        EXPECT_EQ(control<QLabel>(*bar, "ReloadLbl")->text(),
                  QStringLiteral("via.htm non esiste più sul disco: salvando lo si scrive di "
                                 "nuovo."));
        // With no file to read, the reload button is hidden and only the notice stays.
        EXPECT_TRUE(bar->reloadButton()->isHidden());
        EXPECT_EQ(text(), kept);
        EXPECT_EQ(w.document().modified, c.modified);
        watchOf(w).check();  // said once; nothing else happens
        EXPECT_EQ(text(), kept);

        ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
        EXPECT_TRUE(boxes().isEmpty());
        // A save ends the text with a line break when it lacks one. In the moved case the kept
        // text ends with mio, so \r\n is added; in the deleted case it already ends with \r\n.
        EXPECT_EQ(readFile(p), kept.toLatin1() + (c.modified ? "\r\n" : ""));
        EXPECT_TRUE(bar->isHidden());
        EXPECT_FALSE(w.document().modified);
        // Removes the moved copy; in the deleted case there is nothing to remove.
        QFile::remove(p + QStringLiteral(".spostato"));
    }

    // Back before a save: the notice goes, and a changed file is taken like any other change.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("via.htm"))));
    watchOf(w).check();
    ASSERT_FALSE(watchOf(w).bar()->isHidden());
    // The file comes back with different content. The document, just saved and unmodified, reloads
    // it quietly and the notice goes.
    writeFile(QStringLiteral("via.htm"), "<P>di nuovo</P>\r\n");
    watchOf(w).check();
    EXPECT_TRUE(watchOf(w).bar()->isHidden());
    EXPECT_EQ(text(), QStringLiteral("<P>di nuovo</P>\r\n"));
}

TEST_F(DiskChanges, SavingOverAChangedFileAsksFirst)
{
    MainWindow& w = start();
    const QString p = writeFile(QStringLiteral("c.htm"), "mio\r\n");
    openThroughMenu(p);
    typeText(w.editor(), QStringLiteral("x"));
    writeFile(QStringLiteral("c.htm"), "loro\r\n");

    // No leaves the other program's content on disk and keeps the document modified.
    platform.answers.push_back(Platform::Answer::No);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].text,
              QStringLiteral("c.htm è stato modificato da un altro programma.\n"
                             "Sovrascriverlo?"));
    EXPECT_EQ(boxes()[0].buttons, Platform::Buttons::YesNo);
    EXPECT_EQ(readFile(p), QByteArray("loro\r\n"));
    EXPECT_TRUE(w.document().modified);

    platform.answers.push_back(Platform::Answer::Yes);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    // The result is mio\r\n, the typed x, and the line break the save adds.
    EXPECT_EQ(readFile(p), QByteArray("mio\r\nx\r\n"));
    EXPECT_FALSE(w.document().modified);

    // Saved by us: the next save asks nothing.
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    // Still only the two boxes from before: our own save leaves nothing to ask about.
    EXPECT_EQ(boxes().size(), 2);
}

#ifdef Q_OS_UNIX
TEST_F(DiskChanges, SavingKeepsModeOwnerAndGroup)
{
    MainWindow& w = start();
    const QString p = writeFile(QStringLiteral("d.htm"), "x\r\n");
    const QByteArray name = QFile::encodeName(p);
    // Mode 0640 always; owner 4321 and group 4322 only when running as root, since only root may
    // chown. Without root, only the mode is compared.
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(name.constData(), 4321, 4322), 0);
    }
    openThroughMenu(p);
    typeText(w.editor(), QStringLiteral("y"));
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    EXPECT_EQ(readFile(p), QByteArray("x\r\ny\r\n"));
    struct stat st { };
    ASSERT_EQ(::stat(name.constData(), &st), 0);
    // The mask keeps only the permission bits, dropping the file-type bits.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
    }
}
#endif

TEST_F(DiskChanges, RecentFilesAtTheFootOfTheFileMenuWithTheirCarets)
{
    MainWindow& w = start();
    const QString a = writeFile(QStringLiteral("a.htm"), "uno\r\ndue\r\ntre\r\n");
    // The & in this name must appear doubled in the menu text, so it is not taken as an access
    // key.
    const QString b = writeFile(QStringLiteral("b & c.htm"), "b\r\n");
    // The first recent slot stays hidden while the list is empty.
    EXPECT_FALSE(w.commands().action(QStringLiteral("mnuRecent(0)"))->isVisible());

    openThroughMenu(a);
    // This caret is stored with a's entry when b replaces it in the editor.
    w.editor()->setCursorPosition(2, 2);
    platform.answers.push_back(Platform::Answer::Ok);  // replace the text in the editor
    openThroughMenu(b);
    QAction* first = w.commands().action(QStringLiteral("mnuRecent(0)"));
    QAction* second = w.commands().action(QStringLiteral("mnuRecent(1)"));
    // &1 and &2 give numbered access keys, with the most recent file first.
    EXPECT_EQ(first->text(), QStringLiteral("&1 b && c.htm"));
    EXPECT_EQ(second->text(), QStringLiteral("&2 a.htm"));
    EXPECT_EQ(first->statusTip(), b);  // the full path, in the status bar
    EXPECT_EQ(second->statusTip(), a);
    EXPECT_FALSE(w.commands().action(QStringLiteral("mnuRecent(2)"))->isVisible());

    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuRecent(1)")));
    EXPECT_EQ(w.document().fileName, a);
    int line = 0;
    int index = 0;
    w.editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 2);
    EXPECT_EQ(index, 2);

    // Kept in a file of its own; a file gone from disk leaves the list.
    const RecentFiles stored = RecentFiles::load(dir.path());
    // a is now first in the stored list, since it was the last one opened.
    ASSERT_EQ(stored.entries().size(), 2);
    EXPECT_EQ(stored.entries()[0].path, a);
    QFile::remove(b);
    // refresh drops b, whose file is gone, so a moves to &1 and the second slot hides.
    w.editor()->findChild<RecentMenu*>()->refresh();
    EXPECT_EQ(first->text(), QStringLiteral("&1 a.htm"));
    EXPECT_FALSE(second->isVisible());
}

// A file grown past the size limit is not reloaded: opening's message says why, once for that
// state of the file, and the page stays; a save then asks before overwriting.
TEST_F(DiskChanges, FileGrownPastTheLimitIsNotReloaded)
{
    MainWindow& w = start();
    const QString p = writeFile(QStringLiteral("g.htm"), "piccolo\r\n");
    openThroughMenu(p);
    {
        // Sparse: takes no room on disk.
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The file is made one byte longer than MaxDocumentBytes.
        ASSERT_TRUE(f.resize(MaxDocumentBytes + 1));
    }
    // This answer is for the refusal box that the check shows.
    platform.answers.push_back(Platform::Answer::Ok);
    watchOf(w).check();
    EXPECT_EQ(text(), QStringLiteral("piccolo\r\n"));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("HTML Editor"));
    EXPECT_TRUE(boxes()[0].text.startsWith(FileNames::OpenErrorText(p)));
    EXPECT_TRUE(boxes()[0].text.contains(u"troppo grande")) << boxes()[0].text.toStdString();
    // The same oversized state is checked again and shows no second box.
    watchOf(w).check();
    EXPECT_EQ(boxes().size(), 1);

    // With unsaved changes the bar offers the reload; taking it gives the same refusal.
    typeText(w.editor(), QStringLiteral("x"));
    // A new length makes a new state of the file, so the refusal may be shown again.
    ASSERT_TRUE(QFile(p).resize(MaxDocumentBytes + 2));
    watchOf(w).check();
    ASSERT_TRUE(watchOf(w).bar()->isVisibleTo(&w));
    platform.answers.push_back(Platform::Answer::Ok);
    // Taking the reload gives the second refusal, and the modified text stays in the editor.
    watchOf(w).bar()->reloadButton()->click();
    ASSERT_EQ(boxes().size(), 2);
    EXPECT_TRUE(boxes()[1].text.contains(u"troppo grande"));
    EXPECT_EQ(text(), QStringLiteral("piccolo\r\nx"));
    EXPECT_TRUE(w.document().modified);
}

}  // namespace

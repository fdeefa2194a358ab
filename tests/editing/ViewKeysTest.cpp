/*
 * Checks the view, bookmark and comment shortcuts and the margin clicks of the main window's
 * editor. A table of key and modifier pairs must each trigger its menu action exactly once, and
 * then the visible effects are checked: comment wrapping, zoom and Tab indenting. Margin clicks
 * are then shown to toggle bookmarks and fold a comment. The fixture shows and activates the
 * window and focuses the editor, so key events reach it.
 */
#include "support/TestSupport.h"

#include "kit/EditorOps.h"
#include "kit/EditorView.h"
#include "support/TextLiterals.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace {

using Sci = QsciScintillaBase;

// The keys of the view, bookmark and comment items typed into the editor of a shown, active
// main window.
class ViewKeys : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        start();
        frm->show();
        frm->activateWindow();
        // Without an active window and a focused editor, the synthetic keys would not reach the
        // editor's shortcuts.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        e().setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &e());
    }
    EditorText& e() { return *frm->editor(); }
    // Types the key into the editor; true when menu item `item` ran exactly once.
    bool typeRuns(int key, Qt::KeyboardModifiers mods, const char* item)
    {
        QSignalSpy spy(frm->commands().action(S(item)), &QAction::triggered);
        QTest::keyClick(&e(), Qt::Key(key), mods);
        // Requiring exactly one emission also catches a key that is bound to the item twice.
        return spy.count() == 1;
    }
    // The middle of `line` in margin `margin`, in the viewport's parent's coordinates.
    QPoint inMargin(int margin, long line)
    {
        // The x value is the sum of the earlier margins' widths plus half the target's width. For
        // example, with margins 30 and 16 wide, margin 1's middle is 30 + 8 = 38.
        int x = 0;
        for (int m = 0; m < margin; ++m)
            x += int(e().SendScintilla(Sci::SCI_GETMARGINWIDTHN, m));
        x += int(e().SendScintilla(Sci::SCI_GETMARGINWIDTHN, margin)) / 2;
        const long pos = e().SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
        // y is the top of the line's first position plus half the line height.
        const int y = int(e().SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, pos)) +
            int(e().SendScintilla(Sci::SCI_TEXTHEIGHT, line)) / 2;
        return {x, y};
    }
};

TEST_F(ViewKeys, EachKeyRunsItsItem)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char* item;
    };
    const Case cases[] = {
        {Qt::Key_Slash, Qt::ControlModifier, "mnuCommenta"},
        {Qt::Key_F2, Qt::ControlModifier, "mnuSegnalibro"},
        {Qt::Key_F4, Qt::NoModifier, "mnuSegnalibroSucc"},
        {Qt::Key_F4, Qt::ShiftModifier, "mnuSegnalibroPrec"},
        {Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier, "mnuSegnalibriVia"},
        {Qt::Key_Plus, Qt::ControlModifier, "mnuZoomPiu"},
        {Qt::Key_Equal, Qt::ControlModifier, "mnuZoomPiu"},
        {Qt::Key_Minus, Qt::ControlModifier, "mnuZoomMeno"},
        {Qt::Key_0, Qt::ControlModifier, "mnuZoomNormale"},
    };
    for (const Case& c : cases) {
        // The text is reset for each case, so no earlier key's effect changes what the next one
        // sees.
        setText(S("<P>uno</P>\r\n<P>due</P>"));
        EXPECT_TRUE(typeRuns(c.key, c.mods, c.item)) << c.item;
    }
    // What the keys did, end to end.
    setText(S("<P>uno</P>"));
    QTest::keyClick(&e(), Qt::Key_Slash, Qt::ControlModifier);
    EXPECT_EQ(text(), S("<!-- <P>uno</P> -->"));
    QTest::keyClick(&e(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(&e(), Qt::Key_Equal, Qt::ControlModifier);
    // Ctrl+Plus and Ctrl+= each raise the zoom by one, so two presses give 2.
    EXPECT_EQ(Zoom(&e()), 2);
    QTest::keyClick(&e(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Zoom(&e()), 0);
    // Tab stays in the editor.
    setText(S("a\r\nb"));
    select(0, 4);
    QTest::keyClick(&e(), Qt::Key_Tab);
    // With both lines selected, Tab indents each line and does not move focus out of the editor.
    EXPECT_EQ(text(), S("\ta\r\n\tb"));
    EXPECT_EQ(QApplication::focusWidget(), &e());
}

TEST_F(ViewKeys, ClicksInTheMarginsSetBookmarksAndFold)
{
    setText(S("<HTML>\r\n<BODY>\r\n<!-- nota\r\nsu due righe -->\r\n<P>uno</P>\r\n"
              "<TABLE>\r\n<TR><TD>a</TD></TR>\r\n</TABLE>\r\n</BODY>\r\n</HTML>\r\n"));
    // Lexing the whole document creates the fold levels before the fold margin is clicked;
    // processEvents lets the layout settle.
    e().SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
    QApplication::processEvents();
    QTest::mouseClick(e().viewport(), Qt::LeftButton, {}, inMargin(BookmarkMargin, 4));
    QTest::mouseClick(e().viewport(), Qt::LeftButton, {}, inMargin(BookmarkMargin, 6));
    EXPECT_EQ(BookmarkLines(&e()), (QList<long>{4, 6}));
    // Folding the comment the caret is in takes the caret to the comment's first line.
    MoveCaret(&e(), e().SendScintilla(Sci::SCI_POSITIONFROMLINE, 3L) + 2);
    QTest::mouseClick(e().viewport(), Qt::LeftButton, {}, inMargin(FoldMargin, 2));
    EXPECT_FALSE(e().SendScintilla(Sci::SCI_GETLINEVISIBLE, 3L));
    EXPECT_TRUE(e().SendScintilla(Sci::SCI_GETLINEVISIBLE, 4L));
    EXPECT_EQ(e().SendScintilla(Sci::SCI_LINEFROMPOSITION, CaretPosition(&e())), 2);
    MoveCaret(&e(), e().SendScintilla(Sci::SCI_POSITIONFROMLINE, 6L) + 4);

    // Pictures of the margins and of the two menus when ZENFO_SHOT_DIR is set.
    if (const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR"); !shots.isEmpty()) {
        e().repaint();
        e().grab(QRect(0, 0, 420, 260)).save(shots + S("/FoldMarginBookmarks.png"));
        SetZoom(&e(), 6);
        e().repaint();
        e().grab(QRect(0, 0, 520, 360)).save(shots + S("/FoldMarginBookmarksZoom.png"));
        // Zoom goes back to 0 so the margin coordinates for the next click match the normal
        // layout.
        SetZoom(&e(), 0);
        for (const char* name : {"mnuVisual", "mnuEdit", "mnuSegnalibri"}) {
            QMenu* m = frm->commands().menu(S(name));
            m->popup(frm->mapToGlobal(QPoint(40, 40)));
            m->grab().save(shots + u'/' + S(name) + S(".png"));
            m->hide();
        }
    }
    QTest::mouseClick(e().viewport(), Qt::LeftButton, {}, inMargin(BookmarkMargin, 4));
    EXPECT_EQ(BookmarkLines(&e()), (QList<long>{6}));
}

}  // namespace

/*
 * Types the Edit menu's shortcuts into the focused editor of a shown main window. It checks that
 * each key fires its menu action exactly once and changes the text as the menu item does. A
 * QSignalSpy on the action named by its menu id counts the triggers. Loading clears the undo
 * history, so the undo check can only undo the shortcut's own edit.
 */
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// The Edit menu's shortcuts typed into the editor of a shown, active main window.
class EditKeys : public EditorFixture {
protected:
    // Key clicks go to the editor, so it must hold focus in an active window before any test
    // types.
    void SetUp() override
    {
        EditorFixture::SetUp();
        start();
        frm->show();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        frm->editor()->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), frm->editor());
    }
    // Emptying the undo buffer after setting the text keeps the load itself out of reach of
    // Ctrl+Z.
    void load(const QString& t)
    {
        setText(t);
        frm->editor()->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    }
    // Types the key into the editor; true when the Edit menu item `item` ran exactly once.
    bool typeRuns(int key, Qt::KeyboardModifiers mods, const char* item)
    {
        // The spy must exist before the key click; a count of two would mean the key fired the
        // action twice.
        QSignalSpy spy(frm->commands().action(QString::fromLatin1(item)), &QAction::triggered);
        QTest::keyClick(frm->editor(), Qt::Key(key), mods);
        return spy.count() == 1;
    }
};

TEST_F(EditKeys, CtrlGRightAfterStartWraps)
{
    load(QStringLiteral("x ciao y"));
    select(2, 4);
    EXPECT_TRUE(typeRuns(Qt::Key_G, Qt::ControlModifier, "EditMnu(8)"));
    EXPECT_EQ(text(), QStringLiteral("x <B>ciao</B> y"));
    // 13 is just after the closing </B>: "x " is 2 characters and "<B>ciao</B>" is 11.
    EXPECT_EQ(caret(), 13);
}

TEST_F(EditKeys, WrappingShortcuts)
{
    struct Case {
        int key;
        const char* item;
        const char* expected;
    };
    // Here Ctrl+S wraps in underline and Ctrl+P in a paragraph.
    const Case cases[] = {
        {Qt::Key_I, "EditMnu(9)", "x <I>ciao</I> y"},
        {Qt::Key_S, "EditMnu(10)", "x <U>ciao</U> y"},
        {Qt::Key_P, "EditMnu(11)", "x <P>ciao</P> y"},
    };
    for (const Case& c : cases) {
        load(QStringLiteral("x ciao y"));
        select(2, 4);
        EXPECT_TRUE(typeRuns(c.key, Qt::ControlModifier, c.item)) << c.item;
        EXPECT_EQ(text(), QString::fromLatin1(c.expected)) << c.item;
    }
}

TEST_F(EditKeys, F5InsertsDateAndTime)
{
    load(QString());
    EXPECT_TRUE(typeRuns(Qt::Key_F5, Qt::NoModifier, "EditMnu(4)"));
    // The pattern mirrors DateTimeText's day/month/year hours:minutes layout with its trailing
    // blank.
    const QRegularExpression re(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d $"));
    EXPECT_TRUE(re.match(text()).hasMatch()) << text().toStdString();
}

TEST_F(EditKeys, ClipboardAndSelectAllKeysRunTheMenuItems)
{
    load(QStringLiteral("x ciao y"));
    select(2, 4);
    EXPECT_TRUE(typeRuns(Qt::Key_C, Qt::ControlModifier, "EditMnu(1)"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ciao"));
    EXPECT_TRUE(typeRuns(Qt::Key_X, Qt::ControlModifier, "EditMnu(0)"));
    EXPECT_EQ(text(), QStringLiteral("x  y"));

    // An empty clipboard pasted over a selection removes it, as the menu item does.
    QGuiApplication::clipboard()->clear();
    select(0, 1);
    EXPECT_TRUE(typeRuns(Qt::Key_V, Qt::ControlModifier, "EditMnu(2)"));
    EXPECT_EQ(text(), QStringLiteral("  y"));

    // What is left after the cut and the paste is "  y", and all of it must be selected.
    EXPECT_TRUE(typeRuns(Qt::Key_A, Qt::ControlModifier, "EditMnu(6)"));
    EXPECT_EQ(frm->editor()->selectedText(), QStringLiteral("  y"));
}

// One Ctrl+Z undoing the wrap shows it went through the editor's undo history as a single step.
TEST_F(EditKeys, TheEditorKeepsItsOwnUndo)
{
    load(QStringLiteral("x ciao y"));
    select(2, 4);
    QTest::keyClick(frm->editor(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(frm->editor(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("x ciao y"));
}

}  // namespace

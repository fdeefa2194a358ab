/*
 * Tests the accessibility bridge of EditorText: the interface Qt hands out for the editor must be
 * an EditorAccessible that reads text and boundaries in UTF-16 units, maps caret and selection to
 * the component's byte positions and back, sends edits through undo, honours read-only and
 * announces changes. SetUp queries the three interfaces once per test. Tests that watch events
 * call listen(), which points the file-level seenEvents at the fixture's vector and installs
 * recordEvent as the static sink; TearDown removes both, so a later test never writes into a
 * vector that no longer exists. Two further tests check that textChanged is emitted for every kind
 * of edit and that the line-number margin widths fit the largest number.
 */
#include "kit/EditorAccessible.h"
#include "kit/EditorText.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Offsets are UTF-16 units: "è" is two bytes and one unit, the face four bytes and two units.
const QString Sample = QStringLiteral("<P>caffè \U0001F600 x</P>\r\nriga due\r\n");

// One event reduced to copied values, so it can be inspected after Qt has discarded the event
// itself.
struct Seen {
    QAccessible::Event type;
    int offset;
    QString text;
};
// The sink is a plain function pointer with no context, so the target vector has to be global;
// null means recording is off.
std::vector<Seen>* seenEvents = nullptr;

// Keeps only inserts, removals and caret moves; each static_cast matches the event type that the
// switch has just checked.
void recordEvent(QAccessibleEvent* event)
{
    // With no vector to fill, the event is dropped.
    if (!seenEvents)
        return;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        seenEvents->push_back({e->type(), e->changePosition(), e->textInserted()});
        break;
    }
    case QAccessible::TextRemoved: {
        auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        seenEvents->push_back({e->type(), e->changePosition(), e->textRemoved()});
        break;
    }
    case QAccessible::TextCaretMoved: {
        auto* e = static_cast<QAccessibleTextCursorEvent*>(event);
        // Caret moves carry no text, so only the cursor position is kept.
        seenEvents->push_back({e->type(), e->cursorPosition(), QString()});
        break;
    }
    default:
        break;
    }
}

class EditorAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.resize(500, 300);
        editor.setText(Sample);
        // The dynamic_cast check makes sure that Qt picked the editor's own interface and not a
        // generic widget one.
        iface = QAccessible::queryAccessibleInterface(&editor);
        ASSERT_NE(iface, nullptr);
        ASSERT_NE(dynamic_cast<EditorAccessible*>(iface), nullptr);
        textIface = iface->textInterface();
        editable = iface->editableTextInterface();
        ASSERT_NE(textIface, nullptr);
        ASSERT_NE(editable, nullptr);
    }
    void TearDown() override
    {
        // The sink is unhooked before the pointer is cleared, so no late event reaches recordEvent
        // while events is going away.
        EditorAccessible::setEventSink(nullptr);
        seenEvents = nullptr;
    }
    void listen()
    {
        // Only what happens after this call is recorded; the setText in SetUp, for example, is
        // not.
        seenEvents = &events;
        EditorAccessible::setEventSink(recordEvent);
    }

    EditorText editor;
    QAccessibleInterface* iface = nullptr;
    QAccessibleTextInterface* textIface = nullptr;
    QAccessibleEditableTextInterface* editable = nullptr;
    std::vector<Seen> events;
};

TEST_F(EditorAccessibleTest, ReadsTextInUtf16Units)
{
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_TRUE(iface->state().editable);
    EXPECT_TRUE(iface->state().multiLine);
    // The count is in UTF-16 units: the face counts two and "è" counts one, so this equals
    // Sample.size() and not the byte length.
    EXPECT_EQ(textIface->characterCount(), Sample.size());
    EXPECT_EQ(textIface->text(0, int(Sample.size())), Sample);
    // face is 9, because "<P>caffè " is nine units. text(9, 13) covers the face's two units plus "
    // x".
    const int face = int(Sample.indexOf(QStringLiteral("\U0001F600")));
    EXPECT_EQ(textIface->text(face, face + 4), Sample.mid(face, 4));
    // second is 19: the first line is 17 units and "\r\n" adds two more.
    const int second = int(Sample.indexOf(QStringLiteral("riga")));
    EXPECT_EQ(textIface->text(second, second + 4), QStringLiteral("riga"));

    int start = 0, end = 0;
    // A line read at offset 21 includes its own "\r\n" and starts at 19.
    EXPECT_EQ(textIface->textAtOffset(second + 2, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("riga due\r\n"));
    EXPECT_EQ(start, second);
    EXPECT_EQ(textIface->textAtOffset(second + 1, QAccessible::WordBoundary, &start, &end),
              QStringLiteral("riga"));
    // The line before offset 20 is the whole first line, line end included, and it starts at 0.
    EXPECT_EQ(textIface->textBeforeOffset(second + 1, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("<P>caffè \U0001F600 x</P>\r\n"));
    EXPECT_EQ(start, 0);
    // From offset 1, which is inside the first line, the next line is the second one.
    EXPECT_EQ(textIface->textAfterOffset(1, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("riga due\r\n"));
    EXPECT_EQ(textIface->textAtOffset(second, QAccessible::CharBoundary, &start, &end),
              QStringLiteral("r"));
}

TEST_F(EditorAccessibleTest, CaretAndSelectionInUnitsBothWays)
{
    // x is 12 in UTF-16 units.
    const int x = int(Sample.indexOf(QLatin1Char('x')));
    textIface->setCursorPosition(x);
    EXPECT_EQ(textIface->cursorPosition(), x);
    // SCI_GETCURRENTPOS is a byte position. Unit 12 is byte 15 here ("è" takes two bytes and the
    // face four), and the character read at that byte must still be "x".
    EXPECT_EQ(editor.text(int(editor.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)),
                          int(editor.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS)) + 1),
              QStringLiteral("x"));

    // A bare caret counts as no selection.
    EXPECT_EQ(textIface->selectionCount(), 0);
    // Selection 0 runs from unit 3 to unit 12, which is "caffè 😀 " in the editor.
    textIface->setSelection(0, 3, x);
    EXPECT_EQ(editor.selectedText(), Sample.mid(3, x - 3));
    int start = 0, end = 0;
    textIface->selection(0, &start, &end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, x);
    // After removal only the caret is left, so the count drops back to 0.
    textIface->removeSelection(0);
    EXPECT_EQ(textIface->selectionCount(), 0);
}

TEST_F(EditorAccessibleTest, EditsGoThroughUndo)
{
    const int x = int(Sample.indexOf(QLatin1Char('x')));
    // The replacement contains a non-ASCII character, so the comparison checks that the units of
    // the edit and of the text agree.
    editable->replaceText(x, x + 1, QStringLiteral("città"));
    EXPECT_EQ(editor.text(), QString(Sample).replace(x, 1, QStringLiteral("città")));
    editable->deleteText(0, 3);
    editable->insertText(0, QStringLiteral("<B>"));
    EXPECT_TRUE(editor.text().startsWith(QStringLiteral("<B>caffè")));
    // Every accessible edit must leave an undo step, so that undoing all of them gives back
    // exactly Sample.
    while (editor.isUndoAvailable())
        editor.undo();
    EXPECT_EQ(editor.text(), Sample);

    // In read-only mode the insert must be ignored and the state must report readOnly.
    editor.setReadOnly(true);
    editable->insertText(0, QStringLiteral("no"));
    EXPECT_EQ(editor.text(), Sample);
    EXPECT_TRUE(iface->state().readOnly);
}

// A reader hears every change at the right place, from typing, deleting and undo.
TEST_F(EditorAccessibleTest, ChangesAreAnnouncedWhileAReaderListens)
{
    // Listening starts before the caret move; the move is recorded and then filtered out below.
    listen();
    const int x = int(Sample.indexOf(QLatin1Char('x')));
    textIface->setCursorPosition(x);
    // A key with non-ASCII text; the insert notice must carry "ò" at unit 12.
    QTest::sendKeyEvent(QTest::Click, &editor, Qt::Key_Ograve, QStringLiteral("ò"), Qt::NoModifier);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    // Undo puts "ò" back, which must be announced as a third insert.
    editor.undo();
    // Pending events are delivered so that any delayed notice is recorded before counting.
    QApplication::processEvents();

    std::vector<Seen> changes;
    for (const Seen& e : events) {
        // Caret moves are set aside, and exactly the three text changes must remain in order.
        if (e.type != QAccessible::TextCaretMoved)
            changes.push_back(e);
    }
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].type, QAccessible::TextInserted);
    EXPECT_EQ(changes[0].offset, x);
    EXPECT_EQ(changes[0].text, QStringLiteral("ò"));
    EXPECT_EQ(changes[1].type, QAccessible::TextRemoved);
    EXPECT_EQ(changes[1].offset, x);
    EXPECT_EQ(changes[1].text, QStringLiteral("ò"));
    EXPECT_EQ(changes[2].type, QAccessible::TextInserted);
    EXPECT_EQ(changes[2].text, QStringLiteral("ò"));
}

TEST_F(EditorAccessibleTest, CaretMovesAreAnnouncedOnce)
{
    listen();
    // The editor is shown so that painting really happens.
    editor.show();
    const int x = int(Sample.indexOf(QLatin1Char('x')));
    textIface->setCursorPosition(x);
    QApplication::processEvents();
    // Two repaints must add no caret notices: exactly one move, at x, is allowed.
    editor.repaint();
    editor.repaint();
    int moves = 0;
    for (const Seen& e : events) {
        if (e.type == QAccessible::TextCaretMoved) {
            ++moves;
            EXPECT_EQ(e.offset, x);
        }
    }
    EXPECT_EQ(moves, 1);
}

// textChanged is what marks the document and schedules the checks: it must still come for
// every kind of change, although the component is asked only for the notices before one.
TEST(EditorTextChanges, EveryChangeIsSignalled)
{
    EditorText editor;
    int changes = 0;
    QObject::connect(&editor, &QsciScintilla::textChanged, [&] { ++changes; });
    editor.setText(QStringLiteral("uno"));
    EXPECT_GT(changes, 0);
    // Each case must emit textChanged at least once; SCOPED_TRACE names the case that fails.
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"typing", [&] { QTest::keyClick(&editor, Qt::Key_A); }},
        {"deleting", [&] { QTest::keyClick(&editor, Qt::Key_Backspace); }},
        {"undo", [&] { editor.undo(); }},
        {"redo", [&] { editor.redo(); }},
        {"insert", [&] { editor.insert(QStringLiteral("x")); }},
        {"replace selection",
         [&] {
             editor.selectAll();
             editor.replaceSelectedText(QStringLiteral("due"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        changes = 0;
        c.change();
        EXPECT_GT(changes, 0);
    }
    changes = 0;
    // A caret jump and restyling the whole document (0 to -1, the end) must emit nothing.
    editor.SendScintilla(QsciScintilla::SCI_GOTOPOS, 0L);
    editor.SendScintilla(QsciScintilla::SCI_COLOURISE, 0L, -1L);
    EXPECT_EQ(changes, 0) << "moving the caret or colouring is no change";
}

// The line number margin shows the largest number whole, and narrows again.
TEST(EditorTextMargin, LineNumbersFitTheLargestNumber)
{
    EditorText editor;
    editor.resize(500, 300);
    editor.show();
    // Pending events are flushed around a repaint, so the margin width has settled before it is
    // read.
    auto width = [&] {
        QApplication::processEvents();
        editor.repaint();
        QApplication::processEvents();
        return editor.SendScintilla(QsciScintilla::SCI_GETMARGINWIDTHN, 0L);
    };
    const long five = width();
    // 123456 line feeds give 123457 lines, so the largest line number has six digits.
    editor.setText(QString(123456, QLatin1Char('\n')));
    const long six = width();
    EXPECT_GT(six, five);
    // With room for the component's padding on the right of the number.
    EXPECT_GE(six,
              editor.SendScintilla(QsciScintilla::SCI_TEXTWIDTH, QsciScintilla::STYLE_LINENUMBER,
                                   "123457") +
                  3);
    editor.setText(QStringLiteral("uno"));
    // Back to a single line, the margin returns to the first width.
    EXPECT_EQ(width(), five);
}

}  // namespace

/*
 * Drives the Go To Line command in a shown main window. The platform's input and message boxes are
 * scripted by queued answers, and the caret is read back from the Scintilla editor as a one-based
 * line and column. The tests cover parsing and clamping with the status-bar note, the retry after
 * unreadable input, the Ctrl+L shortcut and the layout of the prompt. After each trigger, the
 * calls recorded by the scripted platform are inspected for their titles, texts and arguments.
 */
#include "support/TestSupport.h"

#include "app/StatusBar.h"
#include "core/CommandNames.h"
#include "editing/LineTarget.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QTest>

namespace {

using S = QsciScintilla;

// "Vai alla riga..." in a shown main window with its status bar.
class GoToLine : public EditorFixture {
protected:
    // The window must be active, since key clicks and focus checks in these tests depend on the
    // editor being in an active window.
    void SetUp() override
    {
        EditorFixture::SetUp();
        start();
        frm->show();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        QString page;
        // Zero padding gives every line the same length, so one column limit fits any line.
        for (int i = 1; i <= 120; ++i)
            page += QStringLiteral("riga %1 già scritta qui\r\n").arg(i, 3, 10, QChar(u'0'));
        page.chop(2);  // 120 lines, the last one without a line end
        setText(page);
        frm->editor()->SendScintilla(S::SCI_GOTOPOS, 0L);
    }
    // Turns the caret's byte position into a one-based line and column. SCI_COUNTCHARACTERS counts
    // characters from the line start, so the two-byte "à" counts once.
    std::pair<long, long> lineAndColumn()
    {
        EditorText& e = *frm->editor();
        const long pos = e.SendScintilla(S::SCI_GETCURRENTPOS);
        const long line = e.SendScintilla(S::SCI_LINEFROMPOSITION, pos);
        const long start = e.SendScintilla(S::SCI_POSITIONFROMLINE, line);
        return {line + 1, e.SendScintilla(S::SCI_COUNTCHARACTERS, start, pos) + 1};
    }
    // Clamping notes appear as the status bar's simple text.
    QString note() { return StatusBarOf(*frm)->simpleText(); }
};

TEST_F(GoToLine, LineOrLineAndColumnClampedWithANote)
{
    // Column 25 is the line end, one past the 24th character. So "12:25" is taken as typed, and
    // "3:90" is brought back to 25 with a note.
    struct Case {
        const char* typed;
        long line;
        long column;
        const char* note;
    };
    // Each line is "riga NNN già scritta qui": 24 characters, the "à" two bytes.
    const Case cases[] = {
        {"25", 25, 1, ""},
        {" 7 : 13 ", 7, 13, ""},  // after "riga 007 già": characters, not bytes
        {"12:25", 12, 25, ""},
        {"250", 120, 1, "Riga 250 oltre la fine: il documento ha 120 righe"},
        {"0", 1, 1, "La riga 0 non esiste: portato alla riga 1"},
        {"3:90", 3, 25, "Colonna 90 oltre la fine della riga 3, che ha 24 caratteri"},
    };
    // Each row queues its answer before triggering. Focus must return to the editor after every
    // run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        platform.inputs.push_back(QString::fromUtf8(c.typed));
        ASSERT_TRUE(trigger(Cmd::GoToLine));
        EXPECT_EQ(lineAndColumn(), std::make_pair(c.line, c.column));
        EXPECT_EQ(note(), QString::fromUtf8(c.note));
        EXPECT_EQ(QApplication::focusWidget(), frm->editor());
    }
    // Only the first prompt's wording is checked; the 120 in it is the document's line count.
    const auto asked = platform.callsOf(ScriptedPlatform::Kind::InputBox);
    ASSERT_FALSE(asked.isEmpty());
    EXPECT_EQ(asked[0].title, QStringLiteral("Vai alla riga"));
    EXPECT_EQ(asked[0].text, QStringLiteral("Riga (da 1 a 120), oppure riga:colonna:"));
}

// Unreadable text shows one message box, then the prompt reopens with the typed text as its
// argument. The queued cancel ends the loop, and the caret stays put.
TEST_F(GoToLine, TextThatIsNoLineIsToldAndAskedAgainAsTyped)
{
    frm->editor()->SendScintilla(S::SCI_GOTOPOS, 30L);
    const auto before = lineAndColumn();
    platform.inputs.push_back(QStringLiteral("dieci"));
    // The Ok answer closes the error message before the prompt is asked again.
    platform.answers.push_back(Platform::Answer::Ok);
    platform.inputs.push_back(std::nullopt);  // then cancelled
    trigger(Cmd::GoToLine);
    EXPECT_EQ(lineAndColumn(), before);
    const auto boxes = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Vai alla riga"));
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("\"dieci\" non è un numero di riga.")));
    const auto asked = platform.callsOf(ScriptedPlatform::Kind::InputBox);
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[1].arguments, QStringList{QStringLiteral("dieci")});

    // An empty answer moves nothing either, and says nothing.
    platform.inputs.push_back(QStringLiteral("  "));
    trigger(Cmd::GoToLine);
    EXPECT_EQ(lineAndColumn(), before);
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::MessageBox).size(), 1);
}

// The shortcut must reach the command even while focus is inside the editor widget.
TEST_F(GoToLine, CtrlLFromTheEditor)
{
    frm->editor()->setFocus();
    platform.inputs.push_back(QStringLiteral("40"));
    QTest::keyClick(frm->editor(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(lineAndColumn(), std::make_pair(40L, 1L));
    EXPECT_EQ(frm->editor()->lines(), 120);  // the component's own Ctrl+L did not cut a line
}

// Builds a QInputDialog with the command's own title and label and checks that every visible
// direct child lies inside it after adjustSize. When ZENFO_SHOT_DIR is set, pictures of the prompt
// and of the window after an out-of-range answer are saved there.
TEST_F(GoToLine, ThePromptLooksRight)
{
    // The platform's input box, as the real platform shows it.
    QInputDialog box(frm.get());
    box.setWindowTitle(QString::fromLatin1(LinePromptTitle));
    box.setLabelText(LinePromptText(120));
    box.setTextValue(QStringLiteral("250"));
    box.show();
    box.adjustSize();
    for (const QWidget* w : box.findChildren<QWidget*>()) {
        if (w->isVisible() && w->parentWidget() == &box) {
            EXPECT_TRUE(box.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
    const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR");
    if (!shots.isEmpty())
        box.grab().save(shots + QStringLiteral("/GoToLinePrompt.png"));
    platform.inputs.push_back(QStringLiteral("250"));
    trigger(Cmd::GoToLine);
    if (!shots.isEmpty())
        frm->grab().save(shots + QStringLiteral("/GoToLineNote.png"));
}

}  // namespace

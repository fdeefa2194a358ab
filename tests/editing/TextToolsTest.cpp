/*
 * Drives the editing room's text tools through its fixture. It covers the whole-document accent,
 * character and line-end conversions, replace-all through its dialog with scripted answers, and
 * the option that turns typed or composed accents into entities. Each test loads text with an
 * emptied undo buffer, so canUndo afterwards shows only the steps the commands themselves left.
 */
#include "support/DialogTestSupport.h"
#include "support/RoomFixture.h"

#include "editing/EditingCommands.h"
#include "support/TextLiterals.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

namespace {

class TextTools : public RoomFixture {
protected:
    void SetUp() override
    {
        install(installEditingRoom);
        window.resize(700, 500);
    }
    // Loads `t` as a fresh document: nothing to undo.
    void load(const QString& t)
    {
        setText(t);
        // Without this the loaded text would be an undo step of its own, and the canUndo checks
        // could not tell whether a command added one.
        editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    }
    void type(Qt::Key key, const char* text, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // Both the key and its text are sent, because the conversion acts on the character
        // produced; a Shift+È press stays unconverted in the test below.
        QTest::sendKeyEvent(QTest::Click, editor, key, S(text), mods);
    }
    void compose(const char* commit)
    {
        // A commit-only input method event inserts text the way a composed character arrives, with
        // no key press at all.
        QInputMethodEvent event;
        event.setCommitString(S(commit));
        QCoreApplication::sendEvent(editor, &event);
    }
    void conversionOn(bool on) { state.settings.options.accentConversion.set(on); }
};

struct CommandCase {
    const char* command;
    const char* before;
    const char* after;
};

TEST_F(TextTools, WholeDocumentCommandsAreOneUndoStepAndPutTheCaretAtTheStart)
{
    // Under sostAccMnu, "ç" and "À" stay as typed while the other accents become entities. The
    // mnuDtoU/mnuUtoD rows mix CRLF and lone LF to show both kinds of line end are normalised.
    const CommandCase cases[] = {
        {"sostAccMnu", "città è così ç À", "citt&agrave; &egrave; cos&igrave; ç À"},
        {"sostCharMnu", "pane & \"vino\"", "pane &amp; &quot;vino&quot;"},
        {"mnuDtoU", "a\r\nb\nc\r\n", "a\nb\nc\n"},
        {"mnuUtoD", "a\r\nb\nc\r\n", "a\r\nb\r\nc\r\n"},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.command);
        load(S(c.before));
        select(3, 2);
        ASSERT_TRUE(trigger(S(c.command)));
        EXPECT_EQ(text(), S(c.after));
        EXPECT_EQ(caret(), 0);
        // A single undo restores the original and leaves nothing more to undo, so the whole
        // conversion counts as one step.
        editor->undo();
        EXPECT_EQ(text(), S(c.before));
        EXPECT_FALSE(canUndo());
    }
}

TEST_F(TextTools, ACommandThatChangesNothingLeavesTheEditorAlone)
{
    // Each input is already in the command's target form, so no result text is needed.
    const CommandCase cases[] = {
        {"sostAccMnu", "citt&agrave; ç", nullptr},
        {"sostCharMnu", "niente da fare", nullptr},
        {"mnuDtoU", "a\nb\n", nullptr},
        {"mnuUtoD", "a\r\nb\r\n", nullptr},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.command);
        load(S(c.before));
        select(4, 0);
        bool changed = false;
        // Any textChanged emission counts, even one that rewrites text with identical content.
        auto connection = QObject::connect(editor, &QsciScintilla::textChanged,
                                           [&] { changed = true; });
        ASSERT_TRUE(trigger(S(c.command)));
        QObject::disconnect(connection);
        EXPECT_FALSE(changed);
        EXPECT_EQ(caret(), 4);
        EXPECT_FALSE(canUndo());
    }
}

TEST_F(TextTools, ReplaceAllThroughItsDialog)
{
    load(S("<b>uno</b> <B>due</B>"));
    // Each handler pushed onto platform.dialogs answers the next dialog shown, in order. Only the
    // lowercase "<b>" is replaced.
    platform.dialogs.push_back([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), S("Sostituisci testo"));
        control<QLineEdit>(d, "TxtToFind")->setText(S("<b>"));
        control<QLineEdit>(d, "TxtToSost")->setText(S("<STRONG>"));
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(S("EditMnu(13)")));
    EXPECT_EQ(text(), S("<STRONG>uno</b> <B>due</B>"));
    editor->undo();
    EXPECT_EQ(text(), S("<b>uno</b> <B>due</B>"));
}

TEST_F(TextTools, ReplaceAllCancelledOrWithoutMatchLeavesTheEditorAlone)
{
    load(S("banana"));
    select(2, 0);
    // The first trigger gets this handler and is cancelled. The second gets the next handler and
    // searches for text that is absent.
    platform.dialogs.push_back([](QDialog& d) {
        control<QLineEdit>(d, "TxtToFind")->setText(S("a"));
        return pressCancel(d);
    });
    platform.dialogs.push_back([](QDialog& d) {
        control<QLineEdit>(d, "TxtToFind")->setText(S("z"));
        control<QLineEdit>(d, "TxtToSost")->setText(S("y"));
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(S("EditMnu(13)")));
    ASSERT_TRUE(trigger(S("EditMnu(13)")));
    EXPECT_EQ(text(), S("banana"));
    EXPECT_EQ(caret(), 2);
    EXPECT_FALSE(canUndo());
}

TEST_F(TextTools, TypedAccentsBecomeEntitiesWhileTheOptionIsOn)
{
    conversionOn(true);
    load(QString());
    type(Qt::Key_Egrave, "è");
    type(Qt::Key_Eacute, "é");
    // Only è and é are converted here; the shifted È and the plain a stay as typed.
    type(Qt::Key_Egrave, "È", Qt::ShiftModifier);
    type(Qt::Key_A, "a");
    EXPECT_EQ(text(), S("&egrave;&eacute;Èa"));

    // The option is read at each key press, so turning it off takes effect for the very next key.
    conversionOn(false);
    type(Qt::Key_Agrave, "à");
    EXPECT_EQ(text(), S("&egrave;&eacute;Èaà"));
}

TEST_F(TextTools, ComposedAccentsConvertToo)
{
    conversionOn(true);
    load(S("x"));
    select(1, 0);
    compose("ù");
    compose("ç");
    compose("ü");
    // ù and ç convert, while ü is left as typed.
    EXPECT_EQ(text(), S("x&ugrave;&ccedil;ü"));
}

TEST_F(TextTools, OtherKeysStillWorkOnTheSelection)
{
    conversionOn(true);
    load(S("una parola qui"));
    select(4, 6);
    type(Qt::Key_A, "a");
    EXPECT_EQ(text(), S("una a qui"));
    select(4, 1);
    type(Qt::Key_Backspace, "\b");
    EXPECT_EQ(text(), S("una  qui"));
    select(4, 0);
    type(Qt::Key_Ograve, "ò");
    EXPECT_EQ(text(), S("una &ograve; qui"));
    // Undo removes the whole entity, which shows the converted accent went in as one step.
    editor->undo();
    EXPECT_EQ(text(), S("una  qui"));

    // The caret sits on the second space of "una  qui". In overwrite mode "à" replaces that space
    // with "&agrave;", and "b" then overwrites "q", giving "una &agrave;bui".
    editor->setOverwriteMode(true);
    select(4, 0);
    type(Qt::Key_Agrave, "à");
    type(Qt::Key_B, "b");
    EXPECT_EQ(text(), S("una &agrave;bui"));
    // "una &agrave;bui" is 15 characters long, so the caret is at the end.
    select(15, 0);
    type(Qt::Key_Ugrave, "ù");  // at the end nothing is overwritten
    EXPECT_EQ(text(), S("una &agrave;bui&ugrave;"));
}

}  // namespace

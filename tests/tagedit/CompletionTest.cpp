/*
 * Drives the completion popup with real key presses in an editor that has the tag-edit room
 * installed. The tests check when the list opens and closes, what it lists, what Return or Tab
 * inserts, and how the mnuAutoComplete, mnuAutoClose and mnuCompleta commands change this. The
 * Completion fixture points settings at a temporary folder before installing the room, then finds
 * the popup among the editor's children by object name. Its helpers type keys, place the caret at
 * the end, and read the popup's rows. CompletionKey repeats Ctrl+Space in a full, active
 * MainWindow.
 */
#include "core/Settings.h"
#include "support/QStringPrint.h"
#include "support/RoomFixture.h"
#include "support/TestSupport.h"
#include "support/TextLiterals.h"
#include "tagedit/CompletionPopup.h"
#include "tagedit/TagEditRoom.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

class Completion : public RoomFixture {
protected:
    // The settings folder is set before install, so the room reads and writes its settings in the
    // temporary folder, as the tick test later checks on disk.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Settings::setFolderOverride(dir.path());
        install(installTagEditRoom);
        window.resize(640, 360);
        editor->resize(640, 360);
        window.show();
        editor->setFocus();
        // The popup is a child of the editor, found by its object name; setup fails if the room
        // did not create it.
        popup = editor->findChild<CompletionPopup*>(CompletionPopup::ObjectName);
        ASSERT_NE(popup, nullptr);
    }
    // Clears the folder override so no later test writes into this fixture's folder.
    void TearDown() override { Settings::setFolderOverride({}); }

    // Sets the text with the caret at its end.
    void startWith(const char* page)
    {
        setText(S(page));
        // Caret at the end, so every typed key appends.
        select(int(text().size()), 0);
    }
    void type(const char* keys) { QTest::keyClicks(editor, S(keys)); }
    void press(Qt::Key key) { QTest::keyClick(editor, key); }
    // isHidden looks only at the popup's own state, whatever its parents show.
    bool shown() const { return !popup->isHidden(); }
    QStringList labels() const
    {
        QStringList out;
        for (int i = 0; i < popup->count(); ++i)
            out.append(popup->label(i));
        return out;
    }
    // The label of the highlighted row.
    QString current() const { return popup->label(popup->currentRow()); }
    // The page from the end of its first line, the caret marked "|".
    QString afterDoctype() const
    {
        // The "|" goes into a copy of the text. Everything up to and including the first '\n' is
        // then dropped, so the '\r' of a "\r\n" line goes with it. With no newline, mid(0) keeps
        // the whole text.
        QString t = text();
        t.insert(caret(), u'|');
        return t.mid(t.indexOf(u'\n') + 1);
    }
    // The editor with the list over it, as PNG in ZENFO_SHOT_DIR when that is set.
    void shot(const char* name)
    {
        // Does nothing unless the variable is set, so normal runs write no files.
        const QString folder = qEnvironmentVariable("ZENFO_SHOT_DIR");
        if (!folder.isEmpty())
            editor->grab().save(folder + u'/' + S(name) + QStringLiteral(".png"));
    }

    // Removed with the fixture, together with any settings written into it.
    QTemporaryDir dir;
    CompletionPopup* popup = nullptr;
};

TEST_F(Completion, UpperCasePageFromElementToAttributeToValue)
{
    startWith(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<P>uno</P>\r\n");
    type("<");
    ASSERT_TRUE(shown());
    // The list is sorted, so "A" comes first.
    EXPECT_EQ(labels().first(), S("A"));
    EXPECT_TRUE(labels().contains(S("FONT")));
    shot("completamento-elementi");
    type("TA");
    EXPECT_EQ(labels(), (QStringList{"TABLE"}));
    press(Qt::Key_Return);
    EXPECT_FALSE(shown());
    // Return inserts the name alone, with no ">" and no end tag.
    EXPECT_EQ(afterDoctype(), S("<P>uno</P>\r\n<TABLE|"));

    type(" ");
    ASSERT_TRUE(shown());
    EXPECT_TRUE(labels().contains(S("CELLPADDING")));
    shot("completamento-attributi");
    type("al");
    EXPECT_EQ(labels(), (QStringList{"ALIGN"}));
    // Tab accepts like Return. ALIGN has values, so it goes in with empty quotes and the caret
    // between them.
    press(Qt::Key_Tab);
    EXPECT_EQ(afterDoctype(), S("<P>uno</P>\r\n<TABLE ALIGN=\"|\""));
    // The value list opens at once.
    ASSERT_TRUE(shown());
    // The values keep the order in which they are declared; they are not sorted.
    EXPECT_EQ(labels(), (QStringList{"LEFT", "CENTER", "RIGHT"}));
    shot("completamento-valori");
    press(Qt::Key_Down);
    EXPECT_EQ(current(), S("CENTER"));
    press(Qt::Key_Return);
    EXPECT_FALSE(shown());
    EXPECT_EQ(afterDoctype(), S("<P>uno</P>\r\n<TABLE ALIGN=\"CENTER\"|"));
    // ">" closes the tag as always.
    type(">");
    // Auto-close puts the end tag after the caret.
    EXPECT_EQ(afterDoctype(), S("<P>uno</P>\r\n<TABLE ALIGN=\"CENTER\">|</TABLE>"));
    // Two undos take out the end tag and then CENTER, so each of those is its own undo step.
    editor->undo();
    editor->undo();
    EXPECT_TRUE(text().endsWith(S("<TABLE ALIGN=\"\"")));
}

TEST_F(Completion, LowerCasePageAndEscape)
{
    startWith("<html>\r\n<body>\r\n<p>uno</p>\r\n");
    type("<");
    ASSERT_TRUE(shown());
    EXPECT_TRUE(labels().contains(S("table")));
    type("im");
    EXPECT_EQ(labels(), (QStringList{"img"}));
    press(Qt::Key_Tab);
    type(" ");
    ASSERT_TRUE(shown());
    EXPECT_TRUE(labels().contains(S("src")));
    type("s");
    // Narrowing is by prefix: "s" keeps two names, "sr" keeps one.
    EXPECT_EQ(labels(), (QStringList{"src", "style"}));
    type("r");
    EXPECT_EQ(labels(), (QStringList{"src"}));
    press(Qt::Key_Escape);
    EXPECT_FALSE(shown());
    // What the author goes on typing goes in as typed; SRC has no values to offer.
    type("c=");
    EXPECT_FALSE(shown());
    type("\"foto.gif\" align=");
    ASSERT_TRUE(shown());
    EXPECT_EQ(labels(), (QStringList{"top", "middle", "bottom", "left", "right"}));
    // Typing the opening quote keeps the value list open.
    type("\"");
    ASSERT_TRUE(shown());  // in the quotes, again
    type("le\">");
    EXPECT_FALSE(shown());
    // IMG gets no end tag from the ">".
    EXPECT_EQ(text(), S("<html>\r\n<body>\r\n<p>uno</p>\r\n<img src=\"foto.gif\" align=\"le\">"));
}

TEST_F(Completion, EntitiesShowTheirCharacter)
{
    startWith("<P>Citt");
    type("&");
    ASSERT_TRUE(shown());
    shot("completamento-entita");
    type("a");
    EXPECT_TRUE(labels().contains(S("aacute")));
    // Entity names are matched with their case, so "a" does not bring up "Aacute".
    EXPECT_FALSE(labels().contains(S("Aacute")));  // entity names keep their case
    type("g");
    EXPECT_EQ(labels(), (QStringList{"agrave"}));
    EXPECT_EQ(popup->detail(0), S("à"));
    // The accessible text joins the name and its character with a space.
    EXPECT_EQ(popup->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(), S("agrave à"));
    press(Qt::Key_Return);
    // The ";" is added and the caret goes after it.
    EXPECT_EQ(text(), S("<P>Citt&agrave;"));
    EXPECT_EQ(caret(), int(text().size()));
}

// Keys that go on as plain text close any list and are inserted as typed. A space after "<", "!"
// after "<" and a complete "&amp;" all end completion, while ">" still triggers auto-close.
TEST_F(Completion, KeysForTheTextCloseTheListAndGoIn)
{
    const struct {
        const char* page;
        const char* keys;
        const char* after;
    } cases[] = {
        {"<P>a ", "< b", "<P>a < b"},     {"<P>", "<b>x", "<P><b>x</b>"},
        {"<P>", "<!-- ", "<P><!-- "},     {"<TABLE ", "BORDER=1>", "<TABLE BORDER=1></TABLE>"},
        {"<P>", "&amp; x", "<P>&amp; x"}, {"<P ALIGN=", "\"X\" ", "<P ALIGN=\"X\" "},
    };
    for (const auto& c : cases) {
        startWith(c.page);
        type(c.keys);
        EXPECT_EQ(text(), S(c.after)) << c.keys;
    }
    // Also a blank alone.
    startWith("<P>");
    type("<");
    ASSERT_TRUE(shown());
    type(" ");
    EXPECT_FALSE(shown());
    EXPECT_EQ(text(), S("<P>< "));
}

// No list opens in comments, SCRIPT, STYLE, a value with no enumerated set (HREF), or after a
// space in plain text.
TEST_F(Completion, NothingInCommentsScriptsStylesOrPlainValues)
{
    const struct {
        const char* page;
        const char* keys;
    } cases[] = {
        {"<P><!-- ", "<"},       {"<P><!-- ", "&"},      {"<SCRIPT>if (a ", "<"},
        {"<SCRIPT>x = \"", "&"}, {"<STYLE>p { } ", "<"}, {"<A HREF=", "\""},
        {"<P>testo", " "},
    };
    for (const auto& c : cases) {
        startWith(c.page);
        type(c.keys);
        EXPECT_FALSE(shown()) << c.page << c.keys;
    }
}

TEST_F(Completion, TheTickTurnsTypingOffButNotTheShortcut)
{
    // The option starts switched on.
    ASSERT_TRUE(commands->isChecked(S("mnuAutoComplete")));
    trigger(S("mnuAutoComplete"));
    EXPECT_FALSE(commands->isChecked(S("mnuAutoComplete")));
    EXPECT_FALSE(TagEditOptions::autoComplete());
    // The option is saved in the room's own file, and the main settings file is not created.
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(S("EditorTag.ini"))));
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(S("Editor.ini"))));
    startWith("<P>");
    type("<");
    EXPECT_FALSE(shown());
    type("TA");
    // Even with the tick off, the command opens the list, narrowed by what was already typed.
    trigger(S("mnuCompleta"));
    ASSERT_TRUE(shown());
    EXPECT_EQ(labels(), (QStringList{"TABLE"}));
    press(Qt::Key_Return);
    EXPECT_EQ(text(), S("<P><TABLE"));
    trigger(S("mnuAutoComplete"));
    EXPECT_TRUE(TagEditOptions::autoComplete());
}

TEST_F(Completion, TheEndTagToCloseWhenAutoCloseLeavesIt)
{
    startWith("<UL><LI>uno");
    type("</");
    // With auto-close on, "</" writes the end tag itself, so there is no list.
    EXPECT_FALSE(shown());  // auto-close has written it
    EXPECT_EQ(text(), S("<UL><LI>uno</LI>"));

    trigger(S("mnuAutoClose"));
    startWith("<UL><LI>uno");
    type("</");
    ASSERT_TRUE(shown());
    EXPECT_EQ(labels(), QStringList{"LI"});
    shot("completamento-chiusura");
    press(Qt::Key_Return);
    // The end tag goes in with its ">" and the caret goes after it.
    EXPECT_EQ(text(), S("<UL><LI>uno</LI>"));
    EXPECT_EQ(caret(), int(text().size()));
    trigger(S("mnuAutoClose"));
}

TEST_F(Completion, TheListFollowsTheDoctypeAsItChanges)
{
    startWith("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\r\n<BODY>\r\n");
    type("<FO");
    // Without " Transitional" the doctype is Strict, which has no FONT.
    EXPECT_EQ(labels(), QStringList{"FORM"});  // no FONT in Strict
    press(Qt::Key_Escape);
    // The doctype line is edited: the next list follows it.
    const long at = long(text().indexOf(S("//EN")));
    // SCI_INSERTTEXT takes a byte position. The text before "//EN" is all ASCII, so the character
    // index can be used as that position.
    editor->SendScintilla(QsciScintilla::SCI_INSERTTEXT, at, " Transitional");
    select(int(text().size()), 0);
    // The reopened list follows the edited doctype, so FONT is offered again.
    trigger(S("mnuCompleta"));
    EXPECT_EQ(labels(), (QStringList{"FONT", "FORM"}));
    press(Qt::Key_Escape);

    startWith("<!DOCTYPE html>\r\n<body>\r\n");
    type("<art");
    // An HTML5 doctype gives lower-case names.
    EXPECT_EQ(labels(), QStringList{"article"});
}

TEST_F(Completion, TheListClosesWhenTheCaretLeavesTheWord)
{
    startWith("<P>");
    type("<T");
    ASSERT_TRUE(shown());
    press(Qt::Key_Backspace);
    // One backspace leaves the caret right after "<", so the list stays open unnarrowed.
    EXPECT_TRUE(shown());  // still after "<"
    EXPECT_TRUE(labels().contains(S("A")));
    press(Qt::Key_Backspace);
    EXPECT_FALSE(shown());
    type("<");
    ASSERT_TRUE(shown());
    // Moving the caret out of the word closes the list, and so does replacing the text.
    press(Qt::Key_Left);
    EXPECT_FALSE(shown());
    type("<");
    ASSERT_TRUE(shown());
    setText(S("nuova pagina"));
    EXPECT_FALSE(shown());
}

// Ctrl+Space typed into the editor of the shown, active main window, with the tick off.
class CompletionKey : public EditorFixture { };

TEST_F(CompletionKey, CtrlSpaceOpensTheListInTheMainWindow)
{
    MainWindow& w = start();
    w.show();
    w.activateWindow();
    // The window must be active for the Ctrl+Space shortcut to reach the editor.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QWidget* editor = w.editor();
    editor->setFocus();
    // The tick is turned off so that only the shortcut can open the list.
    trigger(S("mnuAutoComplete"));
    setText(S("<P>Citt&agr"));
    select(int(text().size()), 0);
    auto* popup = editor->findChild<CompletionPopup*>(CompletionPopup::ObjectName);
    ASSERT_NE(popup, nullptr);
    QTest::keyClick(editor, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_FALSE(popup->isHidden());
    // Only "agrave" matches "agr".
    EXPECT_EQ(popup->count(), 1);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(text(), S("<P>Citt&agrave;"));
    // After accepting, focus goes back to the editor.
    EXPECT_EQ(QApplication::focusWidget(), editor);
}

}  // namespace

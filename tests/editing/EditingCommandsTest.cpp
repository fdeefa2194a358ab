/*
 * Drives the editing commands through the real editor window provided by EditorFixture. Each test
 * loads a document with an empty undo history, sets a selection, fires a command by its action
 * name through trigger, checks the text, caret and selection, and often undoes once to show the
 * command was a single step. The platform object answers input boxes and popup menus from queued
 * values and records every call, so prompts and menus can be both scripted and checked.
 * Rectangular and multiple selections check that transforming commands act on each piece.
 */
#include "support/TestSupport.h"

#include "editing/EditingCommands.h"
#include "editing/HtmlCommands.h"
#include "kit/EditorOps.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

class EditingCommands : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        start();
    }
    // A document with an empty undo history, so one undo shows what a command did.
    void load(const QString& t)
    {
        setText(t);
        // Emptying the undo buffer after loading means the later single undo reverts only the
        // command, not the load itself.
        frm->editor()->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    }
    QString selected() const { return frm->editor()->selectedText(); }
    QClipboard* clipboard() const { return QGuiApplication::clipboard(); }
    void undo() { frm->editor()->undo(); }
};

// Decodes UTF-8 literals so that accented test text reaches Qt correctly.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// A command's expected output with a selection and without one. A null pointer stands for the
// JavaScript skeleton.
struct WrapCase {
    const char* command;
    const char* selection;  // selected inside "x " ... " y"
    const char* withSelection;
    const char* withoutSelection;  // inserted at the caret between "a" and "b"
};

// Tags with no closing form (BR, HR, and <P> from EditMnu(11) and mnuParagrafo(0)) replace the
// selection or stand alone. The case commands insert nothing without a selection, and mnuCases(1)
// lowercases the markup too.
const WrapCase WrapCases[] = {
    {"Image2(5)", "ciao", "<B>ciao</B>", "<B></B>"},
    {"Image2(7)", "ciao", "<I>ciao</I>", "<I></I>"},
    {"Image2(9)", "ciao", "<U>ciao</U>", "<U></U>"},
    {"Image2(13)", "ciao", "<CENTER>ciao</CENTER>", "<CENTER></CENTER>"},
    {"Image2(15)", "ciao", "<TT>ciao</TT>", "<TT></TT>"},
    {"Image2(19)", "ciao", "<BR>", "<BR>"},
    {"EditMnu(8)", "ciao", "<B>ciao</B>", "<B></B>"},
    {"EditMnu(9)", "ciao", "<I>ciao</I>", "<I></I>"},
    {"EditMnu(10)", "ciao", "<U>ciao</U>", "<U></U>"},
    {"EditMnu(11)", "ciao", "<P>ciao</P>", "<P>"},
    {"mnuParagrafo(0)", "ciao", "<P>ciao</P>", "<P>"},
    {"mnuParagrafo(2)", "ciao", "<P>ciao</P>", "<P></P>"},
    {"mnuCite(0)", "ciao", "&quot;ciao&quot;", "&quot;&quot;"},
    {"mnuCite(1)", "ciao", "&quot;<I>ciao</I>&quot;", "&quot;<I></I>&quot;"},
    {"mnuCite(2)", "ciao", "<BLOCKQUOTE>ciao</BLOCKQUOTE>", "<BLOCKQUOTE></BLOCKQUOTE>"},
    {"mnuHR(0)", "ciao", "<HR>", "<HR>"},
    {"mnuCases(0)", "Città è", "CITTÀ È", ""},
    {"mnuCases(1)", "CITTÀ <B>", "città <b>", ""},
    {"MnuJavaScript(0)", "ciao", nullptr, nullptr},
    {"MnuJavaScript(1)", "ciao", nullptr, nullptr},
    {"MnuJavaScript(2)", "ciao", nullptr, nullptr},
};

// Null expectations resolve to the skeleton whose index is the single digit after '(':
// "MnuJavaScript(2)" gives JavaScriptSkeleton(2).
QString expectedFor(const WrapCase& c, const char* text)
{
    if (text)
        return u8(text);
    const QString name = u8(c.command);
    return JavaScriptSkeleton(name.mid(name.indexOf(u'(') + 1, 1).toInt());
}

TEST_F(EditingCommands, EveryInsertingCommandWithAndWithoutSelection)
{
    for (const WrapCase& c : WrapCases) {
        SCOPED_TRACE(c.command);
        const QString command = u8(c.command);
        const QString sel = u8(c.selection);
        const QString before = QStringLiteral("x ") + sel + QStringLiteral(" y");
        const QString out = expectedFor(c, c.withSelection);
        load(before);
        // select takes a start and a length, so this selects the middle word between "x " and "
        // y".
        select(2, int(sel.size()));
        ASSERT_TRUE(trigger(command));
        EXPECT_EQ(text(), QStringLiteral("x ") + out + QStringLiteral(" y"));
        // The caret ends just after the inserted text, with nothing left selected.
        EXPECT_EQ(caret(), 2 + out.size());
        EXPECT_EQ(selected(), QString());
        undo();
        EXPECT_EQ(text(), before);

        const QString empty = expectedFor(c, c.withoutSelection);
        load(QStringLiteral("ab"));
        // An empty selection at 1 puts the caret between "a" and "b".
        select(1, 0);
        ASSERT_TRUE(trigger(command));
        EXPECT_EQ(text(), QStringLiteral("a") + empty + QStringLiteral("b"));
        EXPECT_EQ(caret(), 1 + empty.size());
        undo();
        EXPECT_EQ(text(), QStringLiteral("ab"));
    }
}

// A block of two columns over "abc/def/ghi", made with the keys as the author makes it.
class BlockSelection : public EditingCommands {
protected:
    void SetUp() override
    {
        EditingCommands::SetUp();
        makeBlock();
    }
    // Alt+Shift+Right twice and Alt+Shift+Down twice build a block selection two columns wide from
    // line start, over three lines. The editor has to be shown first so that the key clicks reach
    // it.
    void makeBlock()
    {
        load(before);
        frm->show();
        select(0, 0);
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down})
            QTest::keyClick(frm->editor(), key, Qt::AltModifier | Qt::ShiftModifier);
        QsciScintilla* e = frm->editor();
        // These asserts stop the test before any command runs if the keys did not produce a
        // rectangular selection of three pieces.
        ASSERT_TRUE(e->SendScintilla(QsciScintilla::SCI_SELECTIONISRECTANGLE));
        ASSERT_EQ(e->SendScintilla(QsciScintilla::SCI_GETSELECTIONS), 3);
    }
    const QString before = QStringLiteral("abc\r\ndef\r\nghi");
};

// Commands that transform the selection work on each piece in place, as one undo step.
TEST_F(BlockSelection, EachPieceIsTransformedInPlace)
{
    struct Case {
        const char* command;
        const char* after;
    };
    // The pieces "ab", "de" and "gh" are each rewritten where they stand, and the third column is
    // kept.
    const Case cases[] = {
        {"Image2(5)", "<B>ab</B>c\r\n<B>de</B>f\r\n<B>gh</B>i"},
        {"mnuCases(0)", "ABc\r\nDEf\r\nGHi"},
        {"mnuCite(0)", "&quot;ab&quot;c\r\n&quot;de&quot;f\r\n&quot;gh&quot;i"},
        {"mnuParagrafo(2)", "<P>ab</P>c\r\n<P>de</P>f\r\n<P>gh</P>i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // The block is rebuilt on every round because the previous command and its undo replaced
        // the selection.
        makeBlock();
        ASSERT_TRUE(trigger(QString::fromLatin1(c.command)));
        EXPECT_EQ(text(), u8(c.after));
        undo();
        EXPECT_EQ(text(), before);
    }
}

// A command that inserts new text puts it at the first piece; the other pieces keep theirs.
TEST_F(BlockSelection, InsertedTextGoesToTheFirstPiece)
{
    // Image2(19) inserts <BR>. It replaces only the first piece "ab", so the caret lands at 4,
    // just after it.
    ASSERT_TRUE(trigger(QStringLiteral("Image2(19)")));
    EXPECT_EQ(text(), QStringLiteral("<BR>c\r\ndef\r\nghi"));
    EXPECT_EQ(caret(), 4);
    EXPECT_EQ(selected(), QString());
    undo();
    EXPECT_EQ(text(), before);
}

TEST_F(EditingCommands, MultipleSelectionIsTransformedPieceByPiece)
{
    load(QStringLiteral("uno due tre"));
    QsciScintilla* e = frm->editor();
    // The arguments are caret then anchor, so this selects "uno" over 0–3 and adds "tre" over
    // 8–11.
    e->SendScintilla(QsciScintilla::SCI_SETSELECTION, 3L, 0L);
    e->SendScintilla(QsciScintilla::SCI_ADDSELECTION, 11L, 8L);
    ASSERT_TRUE(trigger(QStringLiteral("EditMnu(9)")));
    EXPECT_EQ(text(), QStringLiteral("<I>uno</I> due <I>tre</I>"));
    undo();
    EXPECT_EQ(text(), QStringLiteral("uno due tre"));
}

// A NUL character in the selection is text like any other.
TEST_F(EditingCommands, NulInTheSelectionIsKept)
{
    const QByteArray bytes("a\0b", 3);
    QsciScintilla* e = frm->editor();
    e->SendScintilla(QsciScintilla::SCI_CLEARALL);
    // Appending with an explicit length of 3 puts the NUL into the document; a text setter that
    // takes a plain C string would stop at it.
    e->SendScintilla(QsciScintilla::SCI_APPENDTEXT, 3UL, bytes.constData());
    e->SendScintilla(QsciScintilla::SCI_SETSEL, 0L, 3L);
    ASSERT_TRUE(trigger(QStringLiteral("Image2(5)")));
    const QString expected = QStringLiteral("<B>a") + QChar(0) + QStringLiteral("b</B>");
    // DocumentText reads the full document, so the NUL inside the bold tags can be compared.
    EXPECT_EQ(DocumentText(e), expected);
}

TEST_F(EditingCommands, FormattaParagrafoOnLines)
{
    // Selecting both lines adds <BR> before the inner line break, and the caret ends after </P>.
    load(QStringLiteral("uno\r\ndue"));
    select(0, 8);
    ASSERT_TRUE(trigger(QStringLiteral("mnuParagrafo(2)")));
    EXPECT_EQ(text(), QStringLiteral("<P>uno<BR>\r\ndue</P>"));
    EXPECT_EQ(caret(), int(text().size()));

    // A selection ending with a line break closes the paragraph on the next line.
    load(QStringLiteral("uno\r\ndue"));
    // Five characters select "uno\r\n", so the break is part of the selection.
    select(0, 5);
    ASSERT_TRUE(trigger(QStringLiteral("mnuParagrafo(2)")));
    EXPECT_EQ(text(), QStringLiteral("<P>uno<BR>\r\n</P>due"));
    undo();
    EXPECT_EQ(text(), QStringLiteral("uno\r\ndue"));
}

TEST_F(EditingCommands, EmailPromptEmptyOrCancelledChangesNothing)
{
    // The loop runs an empty answer first and then a cancelled prompt (no value).
    for (const std::optional<QString>& answer :
         {std::optional<QString>(QString()), std::optional<QString>()}) {
        load(QStringLiteral("x ciao y"));
        select(2, 4);
        // Clearing the flag first lets the later check prove that the command did not set it.
        frm->document().modified = false;
        // Queues the answer the next input box will return.
        platform.inputs.push_back(answer);
        ASSERT_TRUE(trigger(QStringLiteral("Image2(21)")));
        EXPECT_EQ(text(), QStringLiteral("x ciao y"));
        EXPECT_EQ(selected(), QStringLiteral("ciao"));
        EXPECT_FALSE(frm->document().modified);
    }
    const auto calls = platform.callsOf(ScriptedPlatform::Kind::InputBox);
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].title, QStringLiteral("E-Mail"));
    EXPECT_EQ(calls[0].text,
              QStringLiteral("Inserire l'indirizzo di posta elettronica,\n"
                             "rispettando MAIUSCOLE e minuscole:"));
    // The prompt offers an empty default value.
    EXPECT_EQ(calls[0].arguments, QStringList{QString()});
}

TEST_F(EditingCommands, EmailPromptWrapsTheSelection)
{
    load(QStringLiteral("x ciao y"));
    select(2, 4);
    platform.inputs.push_back(QStringLiteral("a@b.it"));
    ASSERT_TRUE(trigger(QStringLiteral("Image2(21)")));
    const QString link = QStringLiteral("<A HREF=\"mailto:a@b.it\">ciao</A>");
    EXPECT_EQ(text(), QStringLiteral("x ") + link + QStringLiteral(" y"));
    EXPECT_EQ(caret(), 2 + link.size());
    undo();
    EXPECT_EQ(text(), QStringLiteral("x ciao y"));
}

TEST_F(EditingCommands, CutAndCopyWithoutSelectionKeepTheClipboard)
{
    // EditMnu(0) cuts and EditMnu(1) copies. With no selection, neither touches the clipboard or
    // the text.
    for (const char* command : {"EditMnu(0)", "EditMnu(1)"}) {
        clipboard()->setText(QStringLiteral("vecchio"));
        load(QStringLiteral("abc"));
        select(1, 0);
        ASSERT_TRUE(trigger(u8(command)));
        EXPECT_EQ(clipboard()->text(), QStringLiteral("vecchio")) << command;
        EXPECT_EQ(text(), QStringLiteral("abc")) << command;
    }
}

TEST_F(EditingCommands, CutAndCopyTheSelection)
{
    load(QStringLiteral("x ciào y"));
    select(2, 4);
    ASSERT_TRUE(trigger(QStringLiteral("EditMnu(1)")));
    EXPECT_EQ(clipboard()->text(), u8("ciào"));
    EXPECT_EQ(text(), u8("x ciào y"));

    clipboard()->setText(QStringLiteral("vecchio"));
    ASSERT_TRUE(trigger(QStringLiteral("EditMnu(0)")));
    EXPECT_EQ(clipboard()->text(), u8("ciào"));
    EXPECT_EQ(text(), QStringLiteral("x  y"));
    // After the cut, the caret stays where the selection began.
    EXPECT_EQ(caret(), 2);
    undo();
    EXPECT_EQ(text(), u8("x ciào y"));
}

TEST_F(EditingCommands, PasteReplacesTheSelection)
{
    clipboard()->setText(QStringLiteral("uno\r\ndue"));
    load(QStringLiteral("x ciao y"));
    select(2, 4);
    ASSERT_TRUE(trigger(QStringLiteral("EditMnu(2)")));
    EXPECT_EQ(text(), QStringLiteral("x uno\r\ndue y"));
    // The caret follows the pasted text: 2 + 8 characters = 10.
    EXPECT_EQ(caret(), 10);
    undo();
    EXPECT_EQ(text(), QStringLiteral("x ciao y"));

    // Bare LF line ends from other programs arrive as the document's CR LF.
    clipboard()->setText(QStringLiteral("uno\ndue"));
    // After the undo, an empty selection at 2 makes the paste a pure insertion.
    select(2, 0);
    ASSERT_TRUE(trigger(QStringLiteral("EditMnu(2)")));
    EXPECT_EQ(text(), QStringLiteral("x uno\r\ndueciao y"));
    undo();

    // An empty clipboard removes the selected text.
    clipboard()->clear();
    select(2, 4);
    ASSERT_TRUE(trigger(QStringLiteral("EditMnu(2)")));
    EXPECT_EQ(text(), QStringLiteral("x  y"));
}

TEST_F(EditingCommands, SelectAllSelectsTheWholeDocument)
{
    load(QStringLiteral("uno\r\ndue\r\n"));
    select(1, 0);
    ASSERT_TRUE(trigger(QStringLiteral("EditMnu(6)")));
    EXPECT_EQ(selected(), QStringLiteral("uno\r\ndue\r\n"));
}

TEST_F(EditingCommands, DateAndTimeInsertsNow)
{
    load(QStringLiteral("x ciao y"));
    select(2, 4);
    ASSERT_TRUE(trigger(QStringLiteral("EditMnu(4)")));
    // Both the date and the time depend on the clock, so only their shape is checked.
    const QRegularExpression re(QStringLiteral("^x \\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d  y$"));
    EXPECT_TRUE(re.match(text()).hasMatch()) << text().toStdString();
    // 17 is the 10-character date, a space, the 5-character time and a trailing space, as the two
    // spaces before "y" in the pattern show.
    EXPECT_EQ(caret(), 2 + 17);
    undo();
    EXPECT_EQ(text(), QStringLiteral("x ciao y"));
}

TEST_F(EditingCommands, PopupButtonsOpenTheirMenus)
{
    // Each toolbar button opens its own popup through the platform, and the recorded call's
    // objectName identifies which menu it was.
    const std::pair<const char*, const char*> popups[] = {
        {"Image2(11)", "mnuCase"}, {"Image2(17)", "mnuPara"}, {"Image2(29)", "MnuCitazione"},
        {"Image2(31)", "mnuRule"}, {"Image2(37)", "mnuJava"}, {"Image2(39)", "mnuColore"},
    };
    for (const auto& [command, menu] : popups) {
        ASSERT_TRUE(trigger(u8(command))) << command;
        const auto calls = platform.callsOf(ScriptedPlatform::Kind::PopupMenu);
        ASSERT_FALSE(calls.isEmpty());
        EXPECT_EQ(calls.last().objectName, u8(menu)) << command;
    }
    // Exactly six popup calls means each button opened one menu and no more.
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::PopupMenu).size(), 6);
}

// A menu handler that chooses the item `name` of the popup menu.
std::function<void(QMenu&)> choose(const QString& name)
{
    return [name](QMenu& menu) {
        for (QAction* a : menu.actions()) {
            if (a->objectName() == name)
                a->trigger();
        }
    };
}

TEST_F(EditingCommands, ChoosingAPopupItemRunsIt)
{
    load(QStringLiteral("x ciao y"));
    select(2, 4);
    // Image2(11) opens the case menu, and the handler picks the uppercase item.
    platform.menus.push_back(choose(QStringLiteral("mnuCases(0)")));
    ASSERT_TRUE(trigger(QStringLiteral("Image2(11)")));
    EXPECT_EQ(text(), QStringLiteral("x CIAO y"));

    // An empty document makes the skeleton the whole expected text.
    load(QString());
    platform.menus.push_back(choose(QStringLiteral("MnuJavaScript(2)")));
    ASSERT_TRUE(trigger(QStringLiteral("Image2(37)")));
    EXPECT_EQ(text(), JavaScriptSkeleton(2));
}

}  // namespace

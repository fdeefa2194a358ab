/*
 * Drives the tag-editing room through a RoomFixture that also installs the elements, forms and
 * style rooms, whose dialogs the edit-tag command opens. Each test sets the editor text with a
 * caret marker and queues answers on the scripted platform: dialog fillers, menu choices and
 * message-box answers. It then triggers a command by its action name and checks the resulting
 * bytes, the undo step and the calls the platform saw. The suites cover rewriting only the changed
 * attributes, changing a table's rows and columns, matching and highlighting tags, selecting
 * elements outward, and auto-closing tags while typing.
 */
#include "core/Settings.h"
#include "elements/ElementsRoom.h"
#include "forms/FormsRoom.h"
#include "style/StyleRoom.h"
#include "support/DialogTestSupport.h"
#include "support/RoomFixture.h"
#include "support/TestSupport.h"
#include "tagedit/TagEditRoom.h"
#include "tagedit/TagHighlighter.h"
#include "support/TextLiterals.h"

#include <QCheckBox>
#include <QPushButton>
#include <QListWidget>
#include <QRadioButton>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Points the settings folder at a fresh temporary directory for each test, so options such as the
// auto-close tick are written there; TearDown clears the override again.
class TagEditRoom : public RoomFixture {
protected:
    void SetUp() override
    {
        // The override below needs an existing directory; ASSERT ends SetUp early if there is
        // none.
        ASSERT_TRUE(dir.isValid());
        Settings::setFolderOverride(dir.path());
        install(installTagEditRoom);
        // The rooms whose dialogs edit the tags.
        install(installElementsRoom);
        install(installFormsRoom);
        install(installStyleRoom);
    }
    void TearDown() override { Settings::setFolderOverride({}); }

    // Sets the text; "|" marks the caret.
    void setMarked(const char* withCaret)
    {
        // The first "|" is removed and its index becomes the caret: "ci|ao" gives the text "ciao"
        // with the caret at 2.
        QString t = S(withCaret);
        const qsizetype at = t.indexOf(u'|');
        t.remove(at, 1);
        setText(t);
        select(int(at), 0);
        // Cleared so that a later isModified check reflects only what the command did.
        editor->setModified(false);
    }
    // The dialog the command opens is handed to `fill`, which answers for it.
    void editTag(std::function<int(QDialog&)> fill)
    {
        // The filler is queued before the trigger so the scripted platform can answer the dialog
        // the command runs with it; the int the filler returns is the dialog's result.
        platform.dialogs.push_back(std::move(fill));
        trigger(S("mnuModificaTag"));
    }
    QString field(QDialog& d, const char* name) { return control<QLineEdit>(d, name)->text(); }
    void type(const char* keys) { QTest::keyClicks(editor, S(keys)); }

    // Lives as long as the fixture; its path serves as the settings folder.
    QTemporaryDir dir;
};

TEST_F(TagEditRoom, ImageOpensFilledAndOnlyTheChangedAttributeIsWritten)
{
    // The tag spans a CRLF, mixes quote styles and carries an entity in ALT. The dialog must show
    // ALT with the entity still encoded, and writing back must keep every existing byte and only
    // append BORDER.
    setMarked("<P>a <img src='Foto.GIF'\r\n width=10 alt=\"Il &quot;sole&quot;\"|> b</P>");
    editTag([this](QDialog& d) {
        EXPECT_EQ(d.objectName(), S("ImgSrcFrm"));
        EXPECT_EQ(field(d, "ImgTxt"), S("Foto.GIF"));
        EXPECT_EQ(field(d, "AltTxt"), S("Il &quot;sole&quot;"));
        EXPECT_FALSE(control<QCheckBox>(d, "BordoChk")->isChecked());
        checkDialogLook(d, S("ModificaTag-IMG"));
        control<QCheckBox>(d, "BordoChk")->setChecked(true);
        return pressOk(d);
    });
    EXPECT_EQ(text(),
              S("<P>a <img src='Foto.GIF'\r\n width=10 alt=\"Il &quot;sole&quot;\" "
                "BORDER=\"1\"> b</P>"));
    // One undo takes back the whole edit.
    editor->undo();
    EXPECT_EQ(text(),
              S("<P>a <img src='Foto.GIF'\r\n width=10 alt=\"Il &quot;sole&quot;\"> b</P>"));
}

// Editor positions are bytes: accented letters and a character beyond 16 bits before the tag
// must not shift what is replaced or selected.
TEST_F(TagEditRoom, PositionsHoldWithAccentedTextBeforeTheTag)
{
    // The accented letters take two bytes and the last character four, so byte and character
    // offsets differ; mixing them up would replace the wrong stretch.
    setMarked("<P>città è \xF0\x9F\x98\x80 <img src=a.gif|> dopo</P>");
    editTag([](QDialog& d) {
        control<QLineEdit>(d, "ImgTxt")->setText(S("b.gif"));
        return pressOk(d);
    });
    EXPECT_EQ(text(), S("<P>città è \xF0\x9F\x98\x80 <img src=b.gif> dopo</P>"));
    // The same holds for select-element: the selection must cover exactly <B>sì</B>.
    setMarked("<P>città è \xF0\x9F\x98\x80 <B>sì|</B></P>");
    trigger(S("mnuSelElemento"));
    EXPECT_EQ(editor->selectedText(), S("<B>sì</B>"));
}

TEST_F(TagEditRoom, FontFromItsContentKeepsTheSpellingOfWhatWasNotTouched)
{
    // The caret sits in the element's content, not in its tag, and the FONT dialog still opens on
    // the enclosing start tag.
    setMarked("<font face=Arial size=3 class=x>ci|ao</font>");
    editTag([](QDialog& d) {
        EXPECT_EQ(d.objectName(), S("FontFrm"));
        EXPECT_EQ(control<QLineEdit>(d, "FontsTxt")->text(), S("Arial"));
        EXPECT_EQ(control<QScrollBar>(d, "SizeHscroll")->value(), 3);
        checkDialogLook(d, S("ModificaTag-FONT"));
        control<QScrollBar>(d, "SizeHscroll")->setValue(5);
        return pressOk(d, "cmdImg_1");
    });
    // Only the size changes, from 3 to 5; face and class keep their unquoted spelling.
    EXPECT_EQ(text(), S("<font face=Arial size=5 class=x>ciao</font>"));
}

// One row of the OkUnchanged table. The confirming button's name differs between dialogs, even in
// letter case.
struct UnchangedCase {
    const char* text;    // "|" marks the caret
    const char* dialog;  // the dialog's object name
    const char* okButton;
};

class OkUnchanged : public TagEditRoom, public ::testing::WithParamInterface<UnchangedCase> { };

// Every dialog opened on a tag and confirmed untouched gives back the same bytes.
TEST_P(OkUnchanged, GivesTheSameBytes)
{
    const UnchangedCase& c = GetParam();
    // As the program starts with it: the rule dialog warns about an unreadable one.
    state.PresetColor = S("\"#FFFFFF\"");
    setMarked(c.text);
    const QString before = text();
    editTag([&c](QDialog& d) {
        EXPECT_EQ(d.objectName(), S(c.dialog));
        return pressOk(d, c.okButton);
    });
    // Exactly one dialog is run, so the command opens nothing else on the way.
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::RunDialog).size(), 1);
    // Identical text plus a clear modified flag mean that confirming untouched writes nothing, not
    // even the same content again.
    EXPECT_EQ(text(), before);
    EXPECT_FALSE(editor->isModified());
}

// The cases span each dialog family, with tags in both cases, quoted and unquoted values, event
// handlers and CRLF inside tags. The caret is placed in content, on end tags or inside a nested
// option.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, OkUnchanged,
    ::testing::Values(
        UnchangedCase{"<a href='http://example.com' target=_top class=x>te|sto</a>", "LinksFrm",
                      "InitImg_1"},
        UnchangedCase{"<A HREF=\"#cima\" TARGET=\"basso\">|x</A>", "LinksFrm", "InitImg_1"},
        UnchangedCase{"<A HREF=\"pagina.htm\"\r\n   TITLE='Pagina'>|x</A>", "LinksFrm",
                      "InitImg_1"},
        UnchangedCase{"<a name=cima|></a>", "AncoreFrm", "InitImg_1"},
        UnchangedCase{"<IMG SRC=a.gif ALIGN=right HSPACE=4 BORDER=0 ALT=''|>", "ImgSrcFrm",
                      "InitImg_1"},
        UnchangedCase{"<p align=center style=\"x\">te|sto", "TagPFrm", "InitImg_1"},
        UnchangedCase{"<P>te|sto</P>", "TagPFrm", "InitImg_1"},
        UnchangedCase{"<FONT COLOR=#FF0000 SIZE=-1>|x</FONT>", "FontFrm", "cmdImg_1"},
        UnchangedCase{"<form action=invia.cgi method=post>\r\n|</form>", "FormFrm", "initImg_1"},
        UnchangedCase{"<input type=submit value='Invia ora'|>", "FormBtnFrm", "InitImg_1"},
        UnchangedCase{"<INPUT TYPE=button NAME=b VALUE=Vai onClick=\"go()\"|>", "FormBtnFrm",
                      "InitImg_1"},
        UnchangedCase{"<input type=radio name=c value=1 checked|> Uno", "OptionBtnFrm",
                      "InitImg_1"},
        UnchangedCase{"<input name=t size=20 value=\"ciao\" onBlur='f()'|>", "FormTxtFrm",
                      "InitImg_1"},
        UnchangedCase{"<textarea name=n rows=4 cols=30>riga|</textarea>", "FormTxtFrm",
                      "InitImg_1"},
        UnchangedCase{"<table cellpadding=4 width=300>|<tr><td>x</td></tr></table>", "TabeFrm",
                      "initImg_1"},
        UnchangedCase{"<hr size=2 width=\"50%\" noshade|>", "HRFrm", "InitImg_1"},
        UnchangedCase{"<body bgcolor=\"#FFFFFF\" link=\"#0000FF\" onLoad=\"x()\"|>\r\ntesto",
                      "BodyFrm", "InitImg_1"},
        UnchangedCase{"<BODY|>\r\ntesto</BODY>", "BodyFrm", "InitImg_1"},
        UnchangedCase{"<select name=c class=x>\r\n<option>uno\r\n<option selected>d|ue\r\n"
                      "</select>",
                      "ListFrm", "initImg_1"},
        UnchangedCase{"<SELECT NAME=c SIZE=2>\r\n<OPTION VALUE=1>uno</OPTION>\r\n</SELECT|>",
                      "ListFrm", "initImg_1"},
        UnchangedCase{
            "<frameset rows=\"*,*\">\r\n  <FRAME NAME=a SRC=a.htm>\r\n  <frame src=b|.htm>"
            "\r\n</frameset>",
            "FrameFrm", "InitImg_1"},
        UnchangedCase{"<ol type=a>\r\n  <li>uno|</li>\r\n</ol>", "ElenchiFrm", "InitImg_1"}));

// F2 on an anchor shows the names the page holds, as the anchor button does.
TEST_F(TagEditRoom, AnchorDialogListsThePagesNames)
{
    // The caret is on the middle anchor. The list shows every NAME on the page in sorted order
    // (alfa, beta, zeta), not in page order.
    setMarked("<A NAME=\"zeta\"></A> <A NAME=\"alfa\"|></A> <A NAME=\"beta\"></A>");
    editTag([this](QDialog& d) {
        EXPECT_EQ(d.objectName(), S("AncoreFrm"));
        EXPECT_EQ(field(d, "AncoraTxt"), S("alfa"));
        auto* list = control<QListWidget>(d, "AncoreLst");
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        EXPECT_EQ(shown, (QStringList{S("alfa"), S("beta"), S("zeta")}));
        return pressCancel(d);
    });
}

TEST_F(TagEditRoom, InsideACellTheAuthorChoosesCellRowOrTable)
{
    // A cell inside a row inside a table: F2 first offers a menu of three targets, with the cell
    // first.
    const char* page = "<TABLE BORDER=1 WIDTH=\"100%\">\r\n<TR>\r\n<TD VALIGN=top>un|o</TD>\r\n"
                       "</TR>\r\n</TABLE>";
    // Queues a menu handler that checks the three entries and triggers the one at index; it must
    // be queued before the command opens the menu.
    const auto choose = [this](int index) {
        platform.menus.push_back([index](QMenu& menu) {
            EXPECT_EQ(menu.actions().size(), 3);
            EXPECT_EQ(menu.actions().value(0)->text(), S("Modifica <TD>"));
            menu.actions().value(index)->trigger();
        });
    };
    setMarked(page);
    choose(0);
    editTag([](QDialog& d) {
        EXPECT_EQ(d.objectName(), S("TabeFrm"));
        EXPECT_TRUE(control<QRadioButton>(d, "VAlignOpt_0")->isChecked());
        checkDialogLook(d, S("ModificaTag-TD"));
        // Turning on the width with 40 pixels appends WIDTH=40 after the existing VALIGN,
        // unquoted.
        control<QCheckBox>(d, "WidthChk")->setChecked(true);
        control<QLineEdit>(d, "PixelTxt")->setText(S("40"));
        return pressOk(d, "initImg_1");
    });
    EXPECT_EQ(text(),
              S("<TABLE BORDER=1 WIDTH=\"100%\">\r\n<TR>\r\n<TD VALIGN=top WIDTH=40>uno"
                "</TD>\r\n</TR>\r\n</TABLE>"));

    setMarked(page);
    // Index 2 is the table: its border goes from 1 to 3 and nothing else in the page changes.
    choose(2);
    editTag([](QDialog& d) {
        EXPECT_TRUE(control<QCheckBox>(d, "BordiChk")->isChecked());
        control<QLineEdit>(d, "BordoTxt_0")->setText(S("3"));
        return pressOk(d, "initImg_1");
    });
    EXPECT_EQ(text(),
              S("<TABLE BORDER=3 WIDTH=\"100%\">\r\n<TR>\r\n<TD VALIGN=top>uno</TD>"
                "\r\n</TR>\r\n</TABLE>"));

    setMarked(page);
    // This handler triggers nothing, so no dialog opens and no message appears. Calls are not
    // cleared, so the dialog count stays at the two run earlier in this test.
    platform.menus.push_back([](QMenu&) {});  // the menu left without a choice
    trigger(S("mnuModificaTag"));
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty());
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::RunDialog).size(), 2);
}

TEST_F(TagEditRoom, ListEntriesAndKindAreWrittenBackKeepingTheListsOwnTag)
{
    // The list mixes an unclosed LI with a closed one. Changing only the kind renames UL to OL in
    // both tags and keeps class=x and every item's bytes.
    const char* page = "<ul class=x>\r\n<li>uno\r\n<li>d|ue</li>\r\n</ul>";
    setMarked(page);
    editTag([](QDialog& d) {
        auto* list = control<QListWidget>(d, "ElencoLst");
        EXPECT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), S("uno"));
        control<QRadioButton>(d, "TipoOpt_1")->setChecked(true);
        return pressOk(d);
    });
    EXPECT_EQ(text(), S("<OL class=x>\r\n<li>uno\r\n<li>due</li>\r\n</OL>"));
    editor->undo();
    EXPECT_EQ(text(), S(page).remove(u'|'));

    setMarked(page);
    // Adding an item rewrites every item: each LI is written again closed, in upper case and
    // indented by three spaces, while the UL tags keep their spelling.
    editTag([](QDialog& d) {
        control<QListWidget>(d, "ElencoLst")->addItem(S("tre"));
        return pressOk(d);
    });
    EXPECT_EQ(text(),
              S("<ul class=x>\r\n   <LI>uno</LI>\r\n   <LI>due</LI>\r\n   <LI>tre</LI>"
                "\r\n</ul>"));

    // A nested list is beyond the dialog: it says so and opens nothing.
    setMarked("<UL><LI>|a<UL><LI>b</LI></UL></LI></UL>");
    // Calls are cleared so the counts below concern this command only; the queued Ok answers its
    // message box.
    platform.calls.clear();
    platform.answers.push_back(Platform::Answer::Ok);
    trigger(S("mnuModificaTag"));
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::MessageBox).size(), 1);
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::RunDialog).size(), 0);
}

TEST_F(TagEditRoom, BodyTagTakesOnlyTheChangedColour)
{
    // Ticking the text colour appends TEXT with black as its default and leaves the unquoted
    // bgcolor and the handler as they were.
    setMarked("<HTML><body bgcolor=#FFFFFF onLoad=\"x()\"|>\r\nTesto</body></HTML>");
    editTag([](QDialog& d) {
        EXPECT_EQ(d.objectName(), S("BodyFrm"));
        control<QCheckBox>(d, "TextChk")->setChecked(true);
        return pressOk(d);
    });
    EXPECT_EQ(text(),
              S("<HTML><body bgcolor=#FFFFFF onLoad=\"x()\" TEXT=\"#000000\">\r\nTesto"
                "</body></HTML>"));
}

TEST_F(TagEditRoom, SelectTagAndOptionLinesChangeOnlyWhereTheAuthorChangedThem)
{
    // Of the two options, one is closed and one is not. Neither is selected, so the dialog shows
    // "-" as the selected index.
    const char* page = "<select name=colore size=2 class=x>\r\n<option value=r>Rosso\r\n"
                       "<option value=v>Ve|rde</option>\r\n</select>";
    setMarked(page);
    editTag([](QDialog& d) {
        EXPECT_EQ(control<QListWidget>(d, "DescLst")->count(), 2);
        EXPECT_EQ(control<QLineEdit>(d, "SelectedTxt")->text(), S("-"));
        // Renaming the list changes only the NAME value inside the select tag.
        control<QLineEdit>(d, "ListaTxt_0")->setText(S("tinta"));
        return pressOk(d, "initImg_1");
    });
    EXPECT_EQ(text(),
              S("<select name=tinta size=2 class=x>\r\n<option value=r>Rosso\r\n"
                "<option value=v>Verde</option>\r\n</select>"));

    setMarked(page);
    editTag([](QDialog& d) {
        // Return in the text field adds the option. It is written on a new line before </select>,
        // closed and in upper case.
        control<QLineEdit>(d, "InsTxt_0")->setText(S("b"));
        control<QLineEdit>(d, "InsTxt_1")->setText(S("Blu"));
        QTest::keyClick(control<QLineEdit>(d, "InsTxt_1"), Qt::Key_Return);
        return pressOk(d, "initImg_1");
    });
    EXPECT_EQ(text(),
              S("<select name=colore size=2 class=x>\r\n<option value=r>Rosso\r\n"
                "<option value=v>Verde</option>\r\n<OPTION VALUE=\"b\">Blu</OPTION>\r\n"
                "</select>"));
}

// A hand-written list with an option added: the untouched options keep their bytes (no
// VALUE="" for the one without a value, the closing tags stay); a moved selection changes only
// the two tags it concerns.
TEST_F(TagEditRoom, SelectOptionsTheAuthorDidNotTouchKeepTheirBytes)
{
    // A caret inside the closing SELECT tag still opens the list dialog. The second option carries
    // selected, so SelectedTxt shows index 1.
    const char* page = "<SELECT NAME=scelta>\r\n  <option value=1>Uno</option>\r\n"
                       "  <option selected>Altro</option>\r\n</SE|LECT>";
    setMarked(page);
    editTag([](QDialog& d) {
        EXPECT_EQ(control<QLineEdit>(d, "SelectedTxt")->text(), S("1"));
        control<QLineEdit>(d, "InsTxt_0")->setText(S("3"));
        control<QLineEdit>(d, "InsTxt_1")->setText(S("Tre"));
        QTest::keyClick(control<QLineEdit>(d, "InsTxt_1"), Qt::Key_Return);
        return pressOk(d, "initImg_1");
    });
    EXPECT_EQ(text(),
              S("<SELECT NAME=scelta>\r\n  <option value=1>Uno</option>\r\n"
                "  <option selected>Altro</option>\r\n"
                "  <OPTION VALUE=\"3\">Tre</OPTION>\r\n</SELECT>"));

    setMarked(page);
    editTag([](QDialog& d) {
        // Moving the selection to index 0 adds SELECTED to the first option and drops selected
        // from the second; every other byte stays.
        control<QLineEdit>(d, "SelectedTxt")->setText(S("0"));
        return pressOk(d, "initImg_1");
    });
    EXPECT_EQ(text(),
              S("<SELECT NAME=scelta>\r\n  <option value=1 SELECTED>Uno</option>\r\n"
                "  <option>Altro</option>\r\n</SELECT>"));
}

TEST_F(TagEditRoom, FramesetLinesComeBackChanged)
{
    // The dialog lists four entries: the start tag, the two frames and the end tag spelled
    // </FRAMESET>. The blank line between the frames is not an entry.
    setMarked("<HTML>\r\n<frameset rows=\"*,*\">\r\n  <frame src=a.htm>\r\n\r\n"
              "  <frame src=b|.htm>\r\n</frameset>\r\n</HTML>");
    editTag([](QDialog& d) {
        auto* list = control<QListWidget>(d, "FrameLst");
        EXPECT_EQ(list->count(), 4);
        EXPECT_EQ(list->item(3)->text(), S("</FRAMESET>"));
        // Row 1 is the first frame. Deleting it leaves one frame, and the rewrite drops the blank
        // line and writes the end tag in upper case.
        list->setCurrentRow(1);
        control<QPushButton>(d, "InsCmd_4")->click();  // "Elimina"
        return pressOk(d);
    });
    EXPECT_EQ(text(),
              S("<HTML>\r\n<frameset rows=\"*,*\">\r\n  <frame src=b.htm>\r\n"
                "</FRAMESET>\r\n</HTML>"));
}

// One row of TableCounts: the counts the dialog must show, the counts to type, and the page
// expected afterwards.
struct TableCountCase {
    const char* name;
    const char* page;  // "|" marks the caret, in the TABLE tag
    int rowsShown;
    int columnsShown;
    const char* rows;  // typed into "Righe:", nullptr to leave it
    const char* columns;
    const char* expected;  // the page afterwards; nullptr: refused with a message
};

class TableCounts : public TagEditRoom, public ::testing::WithParamInterface<TableCountCase> { };

// F2 on a table shows its real rows and columns; a change adds or takes away rows and cells,
// new ones empty, or is refused whole.
TEST_P(TableCounts, ChangeTheTableOrAreRefused)
{
    const TableCountCase& c = GetParam();
    setMarked(c.page);
    const QString before = text();
    // A refused change shows a message box, so its answer is queued in advance.
    if (!c.expected)
        platform.answers.push_back(Platform::Answer::Ok);
    editTag([&c](QDialog& d) {
        EXPECT_EQ(d.objectName(), S("TabeFrm"));
        auto* rows = control<QLineEdit>(d, "RigheColTxt_0");
        auto* columns = control<QLineEdit>(d, "RigheColTxt_1");
        EXPECT_EQ(rows->text(), QString::number(c.rowsShown));
        EXPECT_EQ(columns->text(), QString::number(c.columnsShown));
        // On a table's own tag, the row and column counts can be edited while the caption,
        // alignment and pixel width are disabled.
        EXPECT_TRUE(rows->isEnabled());
        // What a table's tag cannot hold is not offered.
        EXPECT_FALSE(control<QLineEdit>(d, "CaptionTxt")->isEnabled());
        EXPECT_FALSE(control<QRadioButton>(d, "AlignOpt_0")->isEnabled());
        EXPECT_FALSE(control<QLineEdit>(d, "PixelTxt")->isEnabled());
        if (c.rows)
            rows->setText(S(c.rows));
        if (c.columns)
            columns->setText(S(c.columns));
        return pressOk(d, "initImg_1");
    });
    const auto told = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    if (c.expected) {
        EXPECT_EQ(text(), S(c.expected));
        EXPECT_TRUE(told.isEmpty());
        // A single undo restores the original, so the change is one undo step however many rows or
        // cells it inserts.
        editor->undo();  // one step
        EXPECT_EQ(text(), before);
    } else {
        // When the change is refused, nothing is written and exactly one message titled "Modifica
        // tag" is shown.
        EXPECT_EQ(text(), before);
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].title, S("Modifica tag"));
    }
}

// Going from one row of two to two rows of three adds a cell to the old row, appends a row of
// three empty cells on CRLF lines, and turns cols=2 into cols=3. A cell holding only blanks and a
// comment counts as empty and may go. Cells of a nested table and a self-closing TABLE are not
// counted. Removing a column that holds text, or changing a table with COLSPAN, is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableCounts,
    ::testing::Values(
        TableCountCase{
            "OneMoreColumn", "<TABLE|>\r\n<TR>\r\n<TD>a</TD>\r\n<TD>b</TD>\r\n</TR>\r\n</TABLE>", 1,
            2, nullptr, "3",
            "<TABLE>\r\n<TR>\r\n<TD>a</TD>\r\n<TD>b</TD>\r\n<TD></TD>\r\n</TR>\r\n</TABLE>"},
        TableCountCase{
            "RowsAndColumnsInline", "<table| cols=2><tr><td>a<td>b</tr></table>", 1, 2, "2", "3",
            "<table cols=3><tr><td>a<td>b<TD></TD></tr>\r\n<TR>\r\n<TD></TD>\r\n<TD></TD>\r\n"
            "<TD></TD>\r\n</TR></table>"},
        TableCountCase{"EmptyCellsTakenAway",
                       "<TABLE BORDER=1|>\n<TR><TD>a</TD><TD> <!-- txt --> </TD></TR>\n"
                       "<TR><TD></TD><TD></TD></TR>\n</TABLE>",
                       2, 2, "1", "1", "<TABLE BORDER=1>\n<TR><TD>a</TD></TR>\n</TABLE>"},
        TableCountCase{"NestedTableLookedThrough",
                       "<TABLE|><TBODY><TR><TD><TABLE><TR><TD>x</TD><TD>y</TD></TR></TABLE></TD>"
                       "</TR></TBODY></TABLE>",
                       1, 1, "2", nullptr,
                       "<TABLE><TBODY><TR><TD><TABLE><TR><TD>x</TD><TD>y</TD></TR></TABLE></TD>"
                       "</TR>\r\n<TR>\r\n<TD></TD>\r\n</TR></TBODY></TABLE>"},
        TableCountCase{"SelfClosingTableInACellOpensNothing",
                       "<TABLE|><TR><TD>a<TABLE/></TD><TD>b</TD></TR></TABLE>", 1, 2, "2", nullptr,
                       "<TABLE><TR><TD>a<TABLE/></TD><TD>b</TD></TR>\r\n<TR>\r\n<TD></TD>\r\n"
                       "<TD></TD>\r\n</TR></TABLE>"},
        TableCountCase{"TextIsNeverTakenAway", "<TABLE|><TR><TD>a</TD><TD>b</TD></TR></TABLE>", 1,
                       2, nullptr, "1", nullptr},
        TableCountCase{"MergedCellsRefused",
                       "<TABLE|><TR><TD COLSPAN=2>a</TD></TR><TR><TD>b</TD><TD>c</TD></TR>"
                       "</TABLE>",
                       2, 2, "3", nullptr, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

// An attribute without a value reads as empty, never as the next attribute, and stays as it is.
TEST_F(TagEditRoom, BorderWithoutValueKeepsTheNextAttribute)
{
    // BORDER has no value, so the dialog shows border ticked with an empty width and reads 5 as
    // CELLSPACING. Writing back keeps the bare BORDER, changes 5 to 7 and appends WIDTH as a
    // percentage.
    setMarked("<TABLE BORDER CELLSPACING=5|>\r\n<TR><TD>a</TD></TR>\r\n</TABLE>");
    editTag([](QDialog& d) {
        EXPECT_TRUE(control<QCheckBox>(d, "BordiChk")->isChecked());
        EXPECT_EQ(control<QLineEdit>(d, "BordoTxt_0")->text(), QString());
        EXPECT_EQ(control<QLineEdit>(d, "BordoTxt_1")->text(), S("5"));
        control<QLineEdit>(d, "BordoTxt_1")->setText(S("7"));
        control<QCheckBox>(d, "AmpiezzaChk_0")->setChecked(true);
        control<QLineEdit>(d, "BordoTxt_3")->setText(S("90"));
        return pressOk(d, "initImg_1");
    });
    EXPECT_EQ(text(),
              S("<TABLE BORDER CELLSPACING=7 WIDTH=\"90%\">\r\n<TR><TD>a</TD></TR>\r\n</TABLE>"));
}

// A cell or a row offers only its own settings.
TEST_F(TagEditRoom, CellAndRowOfferOnlyTheirOwnSettings)
{
    const char* page = "<TABLE>\r\n<TR>\r\n<TD>un|o</TD>\r\n</TR>\r\n</TABLE>";
    // Part 0 is the cell and part 1 the row. Both disable the table-only fields, only the cell
    // offers a width, and centring writes ALIGN=CENTER on that tag alone.
    for (int part : {0, 1}) {
        setMarked(page);
        platform.menus.push_back([part](QMenu& menu) { menu.actions().value(part)->trigger(); });
        editTag([part](QDialog& d) {
            for (const char* name : {"RigheColTxt_0", "CaptionTxt", "BordoTxt_0", "BordoTxt_3"})
                EXPECT_FALSE(control<QLineEdit>(d, name)->isEnabled()) << name;
            EXPECT_FALSE(control<QCheckBox>(d, "BackChk_0")->isEnabled());
            EXPECT_TRUE(control<QRadioButton>(d, "AlignOpt_1")->isEnabled());
            EXPECT_EQ(control<QCheckBox>(d, "WidthChk")->isEnabled(), part == 0);
            control<QRadioButton>(d, "AlignOpt_1")->click();
            return pressOk(d, "initImg_1");
        });
        EXPECT_EQ(text(),
                  part == 0
                      ? S("<TABLE>\r\n<TR>\r\n<TD ALIGN=CENTER>uno</TD>\r\n</TR>\r\n</TABLE>")
                      : S("<TABLE>\r\n<TR ALIGN=CENTER>\r\n<TD>uno</TD>\r\n</TR>\r\n</TABLE>"));
    }
}

TEST_F(TagEditRoom, CancelAndNoTagChangeNothing)
{
    // Cancelling after editing the source leaves the text and the modified flag unchanged.
    setMarked("<IMG SRC=a.gif|>");
    editTag([](QDialog& d) {
        control<QLineEdit>(d, "ImgTxt")->setText(S("b.gif"));
        return pressCancel(d);
    });
    EXPECT_EQ(text(), S("<IMG SRC=a.gif>"));
    EXPECT_FALSE(editor->isModified());

    // BLOCKQUOTE has no dialog, so a message box titled "Modifica tag" appears instead. The dialog
    // count stays at one, from the cancelled image dialog.
    setMarked("<BLOCKQUOTE>te|sto</BLOCKQUOTE>");
    platform.answers.push_back(Platform::Answer::Ok);
    trigger(S("mnuModificaTag"));
    const auto calls = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].title, S("Modifica tag"));
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::RunDialog).size(), 1);
}

TEST_F(TagEditRoom, TextAreaContentIsWrittenBackToo)
{
    // ControlTxt_3 holds the textarea's content. The new text replaces what lies between the start
    // and end tags, and the attributes stay untouched.
    setMarked("<TEXTAREA NAME=n ROWS=4 COLS=30 WRAP=virtual>vecchio|</TEXTAREA>");
    editTag([](QDialog& d) {
        control<QLineEdit>(d, "ControlTxt_3")->setText(S("nuovo"));
        return pressOk(d);
    });
    EXPECT_EQ(text(), S("<TEXTAREA NAME=n ROWS=4 COLS=30 WRAP=virtual>nuovo</TEXTAREA>"));
}

TEST_F(TagEditRoom, MatchingTagsAreMarkedAndAnUnmatchedOneDifferently)
{
    // The highlighter is a child of the editor. refresh is called directly so the indicators are
    // set before they are read.
    auto* highlighter = editor->findChild<TagHighlighter*>();
    ASSERT_NE(highlighter, nullptr);
    const auto marked = [this](int indicator, int pos) {
        return editor->SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, indicator, long(pos)) !=
            0;
    };
    // The outer DIV starts at 0 and the commented </DIV> covers 10 to 15. The caret's <DIV> starts
    // at 20 and its end tag covers 26 to 31. So 21 and 27 are marked, while the end tags inside
    // the comment and inside the script string, and the outer DIV, are not.
    setMarked("<DIV><!-- </DIV> --><|DIV>a</DIV><SCRIPT>x='</DIV>'</SCRIPT></DIV>");
    highlighter->refresh();
    EXPECT_TRUE(marked(TagHighlighter::MatchIndicator, 21));
    EXPECT_FALSE(marked(TagHighlighter::MatchIndicator, 0));
    EXPECT_FALSE(marked(TagHighlighter::MatchIndicator, 11));
    EXPECT_TRUE(marked(TagHighlighter::MatchIndicator, 27));

    // The caret at 6 is inside </I>, which closes nothing that is open: its slash at 5 gets the
    // unmatched indicator, and <B> gets no match.
    setMarked("<B>a</|I>");
    highlighter->refresh();
    EXPECT_TRUE(marked(TagHighlighter::UnmatchedIndicator, 5));
    EXPECT_FALSE(marked(TagHighlighter::MatchIndicator, 0));

    // <P> may lack an end tag, so the caret at 1 inside it is not flagged as unmatched.
    setMarked("<P>a|");  // an optional end tag is no fault
    select(1, 0);
    highlighter->refresh();
    EXPECT_FALSE(marked(TagHighlighter::UnmatchedIndicator, 1));
}

TEST_F(TagEditRoom, GoToMatchingTagAndSelectElement)
{
    // With the caret at 10 in <B>, the first jump lands at 13, just past the "<" of </B> at 12.
    // The second returns to 9, just past the "<" of <B> at 8. Each select-element step then widens
    // to the next enclosing element.
    setMarked("<UL><LI><B|>a</B></LI></UL>");
    trigger(S("mnuTagCorrisp"));
    EXPECT_EQ(caret(), 13);
    trigger(S("mnuTagCorrisp"));
    EXPECT_EQ(caret(), 9);
    trigger(S("mnuSelElemento"));
    EXPECT_EQ(editor->selectedText(), S("<B>a</B>"));
    trigger(S("mnuSelElemento"));
    EXPECT_EQ(editor->selectedText(), S("<LI><B>a</B></LI>"));
    trigger(S("mnuSelElemento"));
    EXPECT_EQ(editor->selectedText(), S("<UL><LI><B>a</B></LI></UL>"));
}

// Twelve thousand nested elements (all inside the command's window) and a selection that only
// the outermost holds: the command walks out through all of them, reading the window once for
// their end tags.
TEST_F(TagEditRoom, SelectElementWalksOutThroughDeepNesting)
{
    // The page is 84001 characters long. The selection starts at 36000, after the 12000 start
    // tags, and covers x and every end tag, so only the outermost B contains it.
    const QString page = S("<B>").repeated(12000) + u'x' + S("</B>").repeated(12000);
    setText(page);
    select(12000 * 3, int(page.size()) - 12000 * 3);
    trigger(S("mnuSelElemento"));
    EXPECT_EQ(editor->selectedText(), page);
}

// Arrow keys on a page of start tags that never end, with matching and auto-close on: the tag
// under the caret is looked for in one pass over the stretch around it, and none is marked.
TEST_F(TagEditRoom, ArrowKeysOnUnclosedTags)
{
    // The page is 180000 characters of "<a " with no ">", so every start tag is unclosed. The
    // caret starts at 90000, on the "<" of one tag, and the seven keys move it to 90005, just past
    // the next "a".
    const QString page = S("<a ").repeated(60000);
    setText(page);
    select(int(page.size() / 2), 0);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Right, Qt::Key_Right,
                        Qt::Key_Right, Qt::Key_Right})
        QTest::keyClick(editor, key);
    // Neither indicator may hold a run: its value at 0 is zero, and its first end is either 0 or
    // the whole length.
    const long length = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    for (int indicator : {TagHighlighter::MatchIndicator, TagHighlighter::UnmatchedIndicator}) {
        // Unmarked from the start to the end (0: the indicator holds no run at all).
        EXPECT_EQ(editor->SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, indicator, 0L), 0);
        const long unmarked = editor->SendScintilla(QsciScintilla::SCI_INDICATOREND, indicator, 0L);
        EXPECT_TRUE(unmarked == 0 || unmarked == length) << unmarked;
    }
    // Typing ">" at 90005 closes that tag and inserts "</a>" right after it; the rest of the page
    // follows unchanged.
    QTest::keyClicks(editor, S(">"));  // after "<a": closed as typed
    EXPECT_EQ(text(), page.left(page.size() / 2 + 5) + S("></a>") + page.mid(page.size() / 2 + 5));
}

TEST_F(TagEditRoom, AutoCloseWhileTypingButNeverVoidCommentedOrTurnedOff)
{
    setMarked("|");
    // Typing a start tag inserts its end tag after the caret, which stays at 3, between <b> and
    // </b>.
    type("<b>");
    EXPECT_EQ(text(), S("<b></b>"));
    EXPECT_EQ(caret(), 3);
    // IMG is void and gets no end tag; <i> does, nested inside the b.
    type("<img src=x><i>");
    EXPECT_EQ(text(), S("<b><img src=x><i></i></b>"));

    setMarked("<ul><li>x<hr>|");
    // "</" completes to the innermost open element, LI, skipping the void HR. One undo removes the
    // completion and leaves only the typed "<".
    type("</");
    EXPECT_EQ(text(), S("<ul><li>x<hr></li>"));
    editor->undo();
    EXPECT_EQ(text(), S("<ul><li>x<hr><"));

    setMarked("<!-- | -->");
    // Nothing is completed inside a comment.
    type("<P>");
    EXPECT_EQ(text(), S("<!-- <P> -->"));

    // The option starts ticked in the fresh settings folder. Triggering the command unticks it,
    // and typing then inserts no end tag.
    EXPECT_TRUE(commands->isChecked(S("mnuAutoClose")));
    trigger(S("mnuAutoClose"));
    EXPECT_FALSE(commands->isChecked(S("mnuAutoClose")));
    setMarked("|");
    type("<b>");
    EXPECT_EQ(text(), S("<b>"));
}

struct TypedCase {
    const char* before;  // "|" marks the caret
    const char* keys;
    const char* after;
};

class AutoCloseTyping : public TagEditRoom, public ::testing::WithParamInterface<TypedCase> { };

// The author's own keys after a completion type over it; a different name replaces it.
TEST_P(AutoCloseTyping, KeepsWhatTheAuthorTyped)
{
    // For example, with "<b>x</ y" the "</" completes to "</b>" and the space accepts it, so " y"
    // follows the end tag.
    const TypedCase& c = GetParam();
    setMarked(c.before);
    type(c.keys);
    EXPECT_EQ(text(), S(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AutoCloseTyping,
    ::testing::Values(TypedCase{"|", "<p>ciao</p>", "<p>ciao</p>"},
                      TypedCase{"<P>testo|", "</P>", "<P>testo</P>"},
                      TypedCase{"<P>testo|", "</p>", "<P>testo</p>"},
                      TypedCase{"|", "<P>testo</p>", "<P>testo</p>"},
                      TypedCase{"|", "<b><i>x</i></b>y", "<b><i>x</i></b>y"},
                      TypedCase{"|", "<p></p>", "<p></p>"},
                      // the completion accepted, then the text goes on
                      TypedCase{"|", "<b>x</ y", "<b>x</b> y"},
                      TypedCase{"<div><span>x|", "</ z", "<div><span>x</span> z"},
                      // a name of the author's own: the inserted end tag comes back after it
                      TypedCase{"|", "<ul><li>x</b>", "<ul><li>x</b></li></ul>"},
                      TypedCase{"<table><tr>|", "</ta>", "<table><tr></ta>"},
                      TypedCase{"|", "<em>a</>", "<em>a</></em>"}));

TEST_F(TagEditRoom, ACaretMovedByKeyEndsTheTypingOver)
{
    // "</" completes to "</p>". Moving the caret with Left and Right ends the typing over, so the
    // following "p>" is inserted as plain text instead of overwriting the completion.
    setMarked("<p>testo|");
    type("</");
    EXPECT_EQ(text(), S("<p>testo</p>"));
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClick(editor, Qt::Key_Right);
    type("p>");
    EXPECT_EQ(text(), S("<p>testo</p>p>"));
}

TEST_F(TagEditRoom, AutoCloseTickIsKeptBesideTheSettingsFile)
{
    // The tick is stored in EditorTag.ini in the settings folder, and no Editor.ini is created
    // there; the second trigger turns the option back on.
    trigger(S("mnuAutoClose"));
    EXPECT_FALSE(TagEditOptions::autoClose());
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(S("Editor.ini"))));
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(S("EditorTag.ini"))));
    trigger(S("mnuAutoClose"));
    EXPECT_TRUE(TagEditOptions::autoClose());
}

TEST_F(TagEditRoom, RightClickMenuOffersTheTagCommands)
{
    QStringList captions;
    // The handler only records the captions and triggers nothing, so the menu closes without
    // running a command.
    platform.menus.push_back([&captions](QMenu& menu) {
        for (QAction* a : menu.actions())
            captions << a->text();
    });
    // A mouse context-menu event sent to the viewport opens the editor's menu, which the scripted
    // platform passes to the handler above.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
    QApplication::sendEvent(editor->viewport(), &event);
    EXPECT_TRUE(captions.contains(S("&Modifica tag")));
    EXPECT_TRUE(captions.contains(S("&Vai al tag corrispondente")));
    EXPECT_TRUE(captions.contains(S("Seleziona &elemento")));
}

}  // namespace

/*
 * Drives the link, anchor and paragraph dialogs through the room's commands, with the scripted
 * platform answering file pickers. The tests check both the dialogs' behaviour and what ends up in
 * the editor. start loads a document, clears the undo history and the modified flag, and selects
 * one word. SetUp ties every text change to the modified flag, so expectUntouched can show, by
 * text, selection, undo history and flag, that a cancelled or empty dialog changed nothing.
 */
#include "elements/ElementsRoom.h"
#include "elements/LinkMarkup.h"
#include "kit/DialogKit.h"
#include "support/DialogTestSupport.h"
#include "support/RoomFixture.h"
#include "support/TestSupport.h"
#include "support/TextLiterals.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class LinkWindows : public RoomFixture {
protected:
    void SetUp() override
    {
        install(installElementsRoom);
        // Any text change sets openDoc.modified, so a test can tell whether the dialog wrote to
        // the editor.
        QObject::connect(editor, &QsciScintilla::textChanged, editor,
                         [this] { openDoc.modified = true; });
    }
    // The document, with `word` selected and nothing to undo.
    void start(const QString& document, const QString& word)
    {
        setText(document);
        // Emptying the undo buffer after setText makes canUndo false, so any later undo step comes
        // from the dialog.
        editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        openDoc.modified = false;
        // Selects the first occurrence of word; word must be in the document, since indexOf would
        // otherwise give -1.
        select(int(document.indexOf(word)), int(word.size()));
    }
    void expectUntouched(const QString& document, const QString& word)
    {
        EXPECT_EQ(text(), document);
        EXPECT_EQ(editor->selectedText(), word);
        EXPECT_FALSE(canUndo());
        EXPECT_FALSE(openDoc.modified);
    }
};

void click(QDialog& d, const char* option)
{
    // click() emits clicked as a user's click does, so handlers tied to clicked run as well;
    // setChecked would not emit clicked.
    control<QRadioButton>(d, option)->click();
}

// Reads the combo box's items in order, for comparing with an expected list.
QStringList entries(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Two named anchors, b before a, then the word to link. The link dialog lists them in document
// order, while the anchor dialog sorts them.
const QString Anchors = S("<A NAME=\"b\">x</A><A NAME=\"a\">y</A> testo");

TEST_F(LinkWindows, LinkToAnAnchorInANamedFrame)
{
    start(Anchors, S("testo"));
    platform.dialogs.push_back([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), S("Inserisci collegamento..."));
        // The link dialog has no close button in its title bar.
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        checkDialogLook(d, S("LinksFrm"));
        EXPECT_TRUE(control<QRadioButton>(d, "LinksOpt_0")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "TargetOpt_0")->isChecked());
        EXPECT_EQ(control<QGroupBox>(d, "DocFra")->title(), S("URL link Http (senza http://)"));
        auto* anchors = control<QComboBox>(d, "AncoreCmb");
        // The anchor box is disabled and empty until the anchor kind is chosen; choosing that kind
        // reads the names and shows the first.
        EXPECT_FALSE(anchors->isEnabled());
        EXPECT_EQ(anchors->currentText(), QString());
        click(d, "LinksOpt_2");
        EXPECT_TRUE(anchors->isEnabled());
        EXPECT_FALSE(control<QLineEdit>(d, "LinkTxt")->isEnabled());
        EXPECT_EQ(anchors->currentText(), S("b"));
        click(d, "LinksOpt_0");
        // Leaving the anchor kind and coming back reads the names again instead of appending them,
        // so the list stays b, a.
        click(d, "LinksOpt_2");  // read again, not added twice
        EXPECT_EQ(entries(anchors), (QStringList{S("b"), S("a")}));
        // Typing a frame name names a frame; the focus passing through does not.
        QApplication::setActiveWindow(&d);
        auto* frame = control<QLineEdit>(d, "FrameTxt");
        frame->setFocus();
        // Focus alone keeps the Default target; only typing into the field switches to Named.
        EXPECT_TRUE(control<QRadioButton>(d, "TargetOpt_0")->isChecked());
        QTest::keyClicks(frame, S("main"));
        EXPECT_TRUE(control<QRadioButton>(d, "TargetOpt_2")->isChecked());
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(S("Image2(23)")));
    // #b is the first name offered, and TARGET comes from the typed frame.
    EXPECT_EQ(text(),
              S("<A NAME=\"b\">x</A><A NAME=\"a\">y</A> "
                "<A HREF=\"#b\" TARGET=\"main\">testo</A>"));
    EXPECT_TRUE(openDoc.modified);
}

// A page without a usable anchor offers nothing, not "0"; a value left open or running into the
// next tag is no name.
TEST_F(LinkWindows, AnchorKindOffersOnlyRealNames)
{
    struct Page {
        const char* text;
        QStringList offered;
    };
    // A NAME followed by another attribute still counts. A value with no closing quote before the
    // next tag is skipped, while a later good name is still offered. Repeated unclosed openings
    // offer nothing.
    const Page pages[] = {{"testo", {}},
                          {"<A NAME=\"x\" TITLE=\"y\">a</A> testo", {S("x")}},
                          {"<A NAME=\"rotto>a</A> <A NAME=\"ok\">b</A> testo", {S("ok")}},
                          {"<A NAME=\"<A NAME=\"<A NAME=\" testo", {}}};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.text);
        start(S(page.text), S("testo"));
        platform.dialogs.push_back([&page](QDialog& d) {
            auto* anchors = control<QComboBox>(d, "AncoreCmb");
            EXPECT_EQ(anchors->currentText(), QString());
            click(d, "LinksOpt_2");
            EXPECT_EQ(entries(anchors), page.offered);
            // value(0) gives an empty string when nothing is offered, which matches an empty box.
            EXPECT_EQ(anchors->currentText(), page.offered.value(0));
            return pressCancel(d);
        });
        ASSERT_TRUE(trigger(S("Image2(23)")));
    }
}

TEST_F(LinkWindows, BrowsingFillsTheLinkAndCancelLeavesTheDocument)
{
    start(Anchors, S("testo"));
    // Three picker answers, used in order: the page picked without PathChk, the same page with it,
    // then an empty name that counts as a cancel.
    platform.fileNames = {S("/home/anna/sito/Pagina.htm"), S("/home/anna/sito/Pagina.htm"),
                          QString()};
    platform.dialogs.push_back([this](QDialog& d) {
        click(d, "LinksOpt_3");
        EXPECT_EQ(control<QGroupBox>(d, "DocFra")->title(), S("Nome del documento"));
        auto* link = control<QLineEdit>(d, "LinkTxt");
        auto* browse = control<QPushButton>(d, "SfogliaCmd");
        browse->click();
        // Without PathChk only the file name goes into the link; with it, the whole path does.
        EXPECT_EQ(link->text(), S("Pagina.htm"));
        control<QCheckBox>(d, "PathChk")->setChecked(true);
        browse->click();
        EXPECT_EQ(link->text(), S("/home/anna/sito/Pagina.htm"));
        link->setText(S("scritto.htm"));
        browse->click();  // cancelled: the typed name stays
        EXPECT_EQ(link->text(), S("scritto.htm"));
        // The first picker request proposes documento.htm and passes the link filters through
        // FileNames::DialogFilters.
        const auto request = platform.callsOf(ScriptedPlatform::Kind::OpenFileName)[0].request;
        EXPECT_EQ(request.proposedName, S("documento.htm"));
        EXPECT_EQ(request.filters, FileNames::DialogFilters(LinkBrowseFilters()));
        click(d, "LinksOpt_4");
        EXPECT_TRUE(control<QLineEdit>(d, "ParamFncTxt")->isEnabled());
        return pressCancel(d);
    });
    ASSERT_TRUE(trigger(S("Image2(23)")));
    // Cancel leaves text, selection, undo history and modified flag exactly as start set them.
    expectUntouched(Anchors, S("testo"));
}

// A keyboard user who tabs through every control and types only the address gets only the
// address: no TARGET, whatever fields the focus passed through.
TEST_F(LinkWindows, TabbingThroughWritesOnlyWhatWasTyped)
{
    struct Case {
        QMap<QString, QString> typed;
        const char* link;
    };
    // Only a typed frame name switches the target to Named. Without it no TARGET is written, even
    // though the focus passed through FrameTxt.
    const Case cases[] = {
        {{{S("LinkTxt"), S("example.org")}}, "<A HREF=\"http://example.org\">testo</A>"},
        {{{S("LinkTxt"), S("example.org")}, {S("FrameTxt"), S("main")}},
         "<A HREF=\"http://example.org\" TARGET=\"main\">testo</A>"}};
    for (const Case& c : cases) {
        start(S("un testo"), S("testo"));
        platform.dialogs.push_back([&c](QDialog& d) {
            const QStringList visited = tabThrough(d, c.typed);
            EXPECT_TRUE(visited.contains(S("FrameTxt")));
            EXPECT_EQ(control<QRadioButton>(d, "TargetOpt_2")->isChecked(),
                      c.typed.contains(S("FrameTxt")));
            return pressOk(d);
        });
        ASSERT_TRUE(trigger(S("Image2(23)")));
        EXPECT_EQ(text(), S("un ") + S(c.link));
    }
}

TEST_F(LinkWindows, AnchorDialogListsSortedNamesAndEnterConfirms)
{
    const QString document = S("<A NAME=\"b\"></A><A NAME=\"A\"></A> parola");
    start(document, S("parola"));
    platform.dialogs.push_back([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), S("Ancore su documento"));
        checkDialogLook(d, S("AncoreFrm"));
        auto* list = control<QListWidget>(d, "AncoreLst");
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        // The anchor dialog lists the names sorted, A before b, unlike their document order b then
        // A.
        EXPECT_EQ(shown, (QStringList{S("A"), S("b")}));
        auto* name = control<QLineEdit>(d, "AncoraTxt");
        name->setText(S("nuova"));
        // Return in the name field accepts the dialog, so the callback returns the result instead
        // of pressing OK.
        QTest::keyClick(name, Qt::Key_Return);
        return d.result();
    });
    ASSERT_TRUE(trigger(S("Image2(33)")));
    // The new anchor replaces the selected word, so that word's text is gone from the document.
    EXPECT_EQ(text(), S("<A NAME=\"b\"></A><A NAME=\"A\"></A> <A NAME=\"nuova\"></A>"));
}

TEST_F(LinkWindows, AnchorDialogWithoutANameKeepsTheSelection)
{
    start(Anchors, S("testo"));
    // OK with no anchor name inserts nothing and leaves the document as it was.
    platform.dialogs.push_back([](QDialog& d) { return pressOk(d); });
    ASSERT_TRUE(trigger(S("Image2(33)")));
    expectUntouched(Anchors, S("testo"));
}

TEST_F(LinkWindows, ParagraphDialogEnterOnAnOptionConfirms)
{
    start(S("uno testo due"), S("testo"));
    platform.dialogs.push_back([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), S("Paragrafo..."));
        checkDialogLook(d, S("TagPFrm"));
        // The first option starts checked, and the sketch's bitmap number changes with the chosen
        // option.
        EXPECT_TRUE(control<QRadioButton>(d, "AlignOpt_0")->isChecked());
        auto* sketch = control<DialogKit::PictureLabel>(d, "AlignImg");
        EXPECT_EQ(sketch->bitmap(), 26);
        click(d, "AlignOpt_1");
        EXPECT_EQ(sketch->bitmap(), 24);
        // Return on a radio button accepts the dialog; AlignOpt_1 wraps the selection in a P
        // element with ALIGN=CENTER.
        QTest::keyClick(control<QRadioButton>(d, "AlignOpt_1"), Qt::Key_Return);
        return d.result();
    });
    ASSERT_TRUE(trigger(S("mnuParagrafo(1)")));
    EXPECT_EQ(text(), S("uno <P ALIGN=CENTER>testo</P> due"));
}

}  // namespace

/*
 * Drives the font and page-style windows through the main window. mnuFontNames(0) and the
 * toolbar's Image2(27) open the FONT dialog that wraps the selection. mnuFontNames(1) opens the
 * style dialog, which writes a STYLE block into the HEAD. mnuFontNames(2) inserts a fixed block
 * that turns off link underlining. Each handler works the dialog by object name and presses one of
 * its image buttons. The tests then check the text, the modified flag, the remembered WebFonts
 * list and any message boxes, answering the boxes from queued answers.
 */
#include "kit/ImageButton.h"
#include "platform/QtPlatform.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

using StyleFontWindows = EditorFixture;

// A small page whose HEAD holds a TITLE. The style dialog puts its block before </HEAD>, and the
// underline command puts its block right after </TITLE>.
const QString Head = QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Prova</TITLE>\r\n</HEAD>\r\n"
                                    "<BODY>\r\nciao mondo\r\n</BODY>\r\n</HTML>");

// When no child has that name, this records a failure but still returns the null pointer.
template <typename T> T* child(QDialog& dialog, const char* name)
{
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

int press(QDialog& dialog, const char* button)
{
    child<ImageButton>(dialog, button)->click();
    return dialog.result();
}

// Makes the entry both current and selected, as a user click would. The ASSERT only leaves pick,
// so the test carries on after a missing entry.
void pick(QListWidget* list, const char* entry)
{
    const auto items = list->findItems(QString::fromLatin1(entry), Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << entry;
    list->setCurrentItem(items.first());
    items.first()->setSelected(true);
}

TEST_F(StyleFontWindows, FontDialogWrapsTheSelection)
{
    MainWindow& w = start();
    setText(QStringLiteral("ciao mondo"));
    select(0, 4);
    w.document().modified = false;
    platform.dialogs.push_back([](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("FontFrm"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Fonts per il Web..."));
        // The FONT dialog has no close box, unlike the style dialog below.
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        checkDialogLook(d, QStringLiteral("FontFrm"));
        child<QLineEdit>(d, "FontsTxt")->setText(QStringLiteral("Arial, Verdana"));
        // The size bar mirrors its value into SizeTxt.
        child<QScrollBar>(d, "SizeHscroll")->setValue(3);
        EXPECT_EQ(child<QLineEdit>(d, "SizeTxt")->text(), QStringLiteral("3"));
        EXPECT_EQ(child<QLineEdit>(d, "ColorTxt")->text(), QString());
        child<QPushButton>(d, "ColorCmd")->click();
        return press(d, "cmdImg_1");
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuFontNames(0)")));
    const QString tag = QStringLiteral(
        "<FONT FACE=\"Arial, Verdana\"  SIZE=\"3\"  COLOR=\"#FFFFFF\" >ciao</FONT>");
    EXPECT_EQ(text(), tag + QStringLiteral(" mondo"));
    // The selection 0..4 is "ciao". The caret lands right after the closing </FONT>, before "
    // mondo".
    EXPECT_EQ(caret(), tag.size());
    EXPECT_TRUE(w.document().modified);
    // The typed "Arial, Verdana" is split into the remembered list.
    EXPECT_EQ(w.state().WebFonts,
              (QStringList{QStringLiteral("Arial"), QStringLiteral("Verdana")}));
}

TEST_F(StyleFontWindows, ToolbarFontButtonOffersWebFontsAndRelativeSize)
{
    MainWindow& w = start();
    w.state().WebFonts = {QStringLiteral("Verdana"), QStringLiteral("Arial")};
    setText(QStringLiteral("abc"));
    select(1, 1);
    platform.dialogs.push_back([](QDialog& d) {
        EXPECT_EQ(child<QLineEdit>(d, "FontsTxt")->text(), QStringLiteral("Verdana, Arial"));
        child<QLineEdit>(d, "FontsTxt")->clear();
        auto* size = child<QScrollBar>(d, "SizeHscroll");
        size->setValue(4);
        // Setting the bar back to 0 clears SizeTxt, so zero means no size. Setting it to 2 with
        // SommaSizeChk then gives the relative SIZE=+2.
        size->setValue(0);
        EXPECT_EQ(child<QLineEdit>(d, "SizeTxt")->text(), QString());
        size->setValue(2);
        child<QCheckBox>(d, "SommaSizeChk")->setChecked(true);
        return press(d, "cmdImg_1");
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(27)")));
    // select(1, 1) is the b, so only it is wrapped. The emptied face list and the empty colour add
    // no attributes.
    EXPECT_EQ(text(), QStringLiteral("a<FONT SIZE=+2 >b</FONT>c"));
    // An emptied font list keeps the earlier choice.
    EXPECT_EQ(w.state().WebFonts,
              (QStringList{QStringLiteral("Verdana"), QStringLiteral("Arial")}));
}

TEST_F(StyleFontWindows, FontDialogCancelLeavesEverything)
{
    MainWindow& w = start();
    setText(QStringLiteral("abc"));
    select(0, 3);
    w.document().modified = false;
    platform.dialogs.push_back([](QDialog& d) {
        child<QLineEdit>(d, "FontsTxt")->setText(QStringLiteral("Tahoma"));
        return press(d, "cmdImg_3");
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuFontNames(0)")));
    EXPECT_EQ(text(), QStringLiteral("abc"));
    EXPECT_FALSE(w.document().modified);
    EXPECT_TRUE(w.state().WebFonts.isEmpty());
}

// The dialog shows sizes as the user writes them; the style sheet always takes a point.
TEST_F(StyleFontWindows, StyleDialogWritesTheBlockWithADecimalPoint)
{
    // Keeps the default locale so it can be restored after the dialog. The Italian locale makes
    // the dialog show a decimal comma.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    MainWindow& w = start();
    setText(Head);
    platform.dialogs.push_back([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Stile pagina"));
        checkDialogLook(d, QStringLiteral("StyleFrm"));
        auto* fonts = child<QListWidget>(d, "FontsLst");
        EXPECT_EQ(fonts->count(), 4);
        EXPECT_EQ(child<QLabel>(d, "MisuraFontLbl")->text(), QStringLiteral("13,5"));
        EXPECT_EQ(child<QLabel>(d, "SampleLbl")->text(), QStringLiteral("Esempio font"));
        // The list taking the focus makes its first entry current, unchosen.
        fonts->selectionModel()->setCurrentIndex(fonts->model()->index(0, 0),
                                                 QItemSelectionModel::NoUpdate);
        EXPECT_EQ(child<QLabel>(d, "SampleLbl")->text(), QStringLiteral("Esempio font"));
        pick(fonts, "Arial");
        EXPECT_EQ(child<QLabel>(d, "SampleLbl")->text(), QStringLiteral("Arial"));
        // cmdImg_1 adds the picked font to the chosen fonts, here Arial and then Verdana.
        // cmdImg_11 lowers the size by one point, from 13,5 to 12,5.
        press(d, "cmdImg_1");
        pick(fonts, "Verdana");
        press(d, "cmdImg_1");
        press(d, "cmdImg_11");
        EXPECT_EQ(child<QLabel>(d, "MisuraFontLbl")->text(), QStringLiteral("12,5"));
        auto* tags = child<QListWidget>(d, "TagLst");
        EXPECT_EQ(tags->count(), 13);
        pick(tags, "P");
        // P and H1 both stay selected, so InsTagCmd moves two of the 13 tags out, leaving 11. They
        // become one group line "H1, P" with the chosen fonts and the current size.
        pick(tags, "H1");
        child<QPushButton>(d, "InsTagCmd")->click();
        EXPECT_EQ(tags->count(), 11);
        EXPECT_EQ(child<QListWidget>(d, "TagsOkLst")->item(0)->text(), QStringLiteral("H1, P"));
        // The sample stops growing past 24 points.
        pick(fonts, "Times New Roman");
        // From 12,5, twelve presses of cmdImg_9 reach 24,5, and the last two presses change
        // nothing.
        for (int i = 0; i < 14; ++i)
            press(d, "cmdImg_9");
        EXPECT_EQ(child<QLabel>(d, "MisuraFontLbl")->text(), QStringLiteral("24,5"));
        // Times New Roman was only picked and never added, so it reaches neither the block nor
        // WebFonts.
        checkDialogLook(d, QStringLiteral("StyleFrm_filled"));
        return press(d, "cmdImg_5");
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuFontNames(1)")));
    // The locale is restored only after the command returns, because the dialog reads it while it
    // is open.
    QLocale::setDefault(before);
    const QString block = QStringLiteral(
        "<STYLE>\r\n<!--\r\n  H1, P {\r\n      text-decoration:none;\r\n      font-size:12.5pt;\r\n"
        "      font-family:Arial, Verdana;\r\n  }\r\n\r\n//-->\r\n</STYLE>\r\n</HEAD>");
    EXPECT_EQ(text(), QString(Head).replace(QStringLiteral("</HEAD>"), block));
    EXPECT_EQ(w.state().WebFonts,
              (QStringList{QStringLiteral("Arial"), QStringLiteral("Verdana")}));
}

TEST_F(StyleFontWindows, StyleDialogRefusesGroupsWithoutFontOrTagAndCancelKeepsAll)
{
    MainWindow& w = start();
    w.state().WebFonts = {QStringLiteral("Verdana")};
    setText(Head);
    w.document().modified = false;
    platform.dialogs.push_back([](QDialog& d) {
        auto* chosen = child<QListWidget>(d, "SelectLst");
        // The remembered Verdana comes in already chosen.
        EXPECT_EQ(chosen->count(), 1);
        child<QPushButton>(d, "InsTagCmd")->click();  // a font, but no tag
        pick(chosen, "Verdana");
        // cmdImg_3 removes the chosen Verdana, which leaves no font for the next group.
        press(d, "cmdImg_3");
        EXPECT_EQ(chosen->count(), 0);
        pick(child<QListWidget>(d, "TagLst"), "P");
        child<QPushButton>(d, "InsTagCmd")->click();  // a tag, but no font
        EXPECT_EQ(child<QListWidget>(d, "TagsOkLst")->count(), 0);
        // cmdImg_7 leaves like Cancel. Although Verdana was removed from the chosen list, WebFonts
        // still holds it afterwards.
        return press(d, "cmdImg_7");
    });
    platform.answers.push_back(Platform::Answer::Ok);
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFontNames(1)")));
    // The close box is there and works as Cancel.
    platform.dialogs.push_back([](QDialog& d) {
        EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
        pick(child<QListWidget>(d, "FontsLst"), "Arial");
        press(d, "cmdImg_1");
        pick(child<QListWidget>(d, "TagLst"), "P");
        child<QPushButton>(d, "InsTagCmd")->click();
        // Closing through the title bar counts as Cancel, even though a valid P group with Arial
        // is pending.
        d.close();
        return d.result();
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuFontNames(1)")));
    const auto messages = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    // There is one message for each refused InsTagCmd, in the order tried: the missing tag first,
    // then the missing font.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].text, QStringLiteral("Selezionare almeno un tag"));
    EXPECT_EQ(messages[1].text, QStringLiteral("Selezionare almeno un font"));
    for (const auto& m : messages) {
        EXPECT_EQ(m.title, QStringLiteral("Attenzione"));
        EXPECT_EQ(m.icon, Platform::Icon::Critical);
    }
    EXPECT_EQ(text(), Head);
    EXPECT_FALSE(w.document().modified);
    EXPECT_EQ(w.state().WebFonts, QStringList{QStringLiteral("Verdana")});
}

TEST_F(StyleFontWindows, StyleDialogWithoutGroupsOnlyStoresFonts)
{
    MainWindow& w = start();
    setText(Head);
    w.document().modified = false;
    platform.dialogs.push_back([](QDialog& d) {
        pick(child<QListWidget>(d, "FontsLst"), "Courier New");
        // Emits the list's double-click signal directly. As WebFonts shows below, this adds
        // Courier New to the chosen fonts.
        child<QListWidget>(d, "FontsLst")
            ->itemDoubleClicked(child<QListWidget>(d, "FontsLst")->currentItem());
        return press(d, "cmdImg_5");
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuFontNames(1)")));
    // With no group defined, OK leaves the page and the modified flag alone but still remembers
    // the chosen fonts.
    EXPECT_EQ(text(), Head);
    EXPECT_FALSE(w.document().modified);
    EXPECT_EQ(w.state().WebFonts, QStringList{QStringLiteral("Courier New")});
}

TEST_F(StyleFontWindows, StyleDialogKeepsADocumentWithoutHead)
{
    start();
    const QString page = QStringLiteral("<STYLE>\r\nP {}\r\n</STYLE>\r\n<BODY>x</BODY>");
    setText(page);
    platform.dialogs.push_back([](QDialog& d) {
        pick(child<QListWidget>(d, "FontsLst"), "Arial");
        press(d, "cmdImg_1");
        pick(child<QListWidget>(d, "TagLst"), "P");
        child<QPushButton>(d, "InsTagCmd")->click();
        return press(d, "cmdImg_5");
    });
    // One answer covers the message that the missing HEAD raises. The page stays as it was,
    // including its own STYLE block.
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFontNames(1)")));
    EXPECT_EQ(text(), page);
    const auto messages = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].title, QStringLiteral("Testo da sistemare"));
}

TEST_F(StyleFontWindows, UnderlineCommandInsertsOnceThenRefuses)
{
    start();
    setText(Head);
    // The first run inserts the block after </TITLE>. A second run finds a style already there and
    // refuses with a message, and a HEAD without a TITLE is refused with another.
    ASSERT_TRUE(trigger(QStringLiteral("mnuFontNames(2)")));
    const QString block = QStringLiteral(
        "<STYLE>\r\n<!--\r\n  A {\r\n      text-decoration:none;\r\n  }\r\n//-->\r\n</STYLE>");
    const QString expected = QString(Head).replace(QStringLiteral("</TITLE>"),
                                                   QStringLiteral("</TITLE>\r\n") + block);
    EXPECT_EQ(text(), expected);
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty());

    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFontNames(2)")));
    EXPECT_EQ(text(), expected);
    // This page has no TITLE to anchor on, so nothing is inserted.
    setText(QStringLiteral("<HEAD></HEAD>"));
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFontNames(2)")));
    EXPECT_EQ(text(), QStringLiteral("<HEAD></HEAD>"));
    const auto messages = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].text, QStringLiteral("E' già stato indicato lo style per questa pagina"));
    EXPECT_EQ(messages[1].text, QStringLiteral("La pagina non sembra contenere Tags corretti!"));
    for (const auto& m : messages)
        EXPECT_EQ(m.title, QStringLiteral("Testo da sistemare"));
}

// The fonts offered are real families: the font system's aliases resolve to another one.
TEST(ScalableFonts, NoAliases)
{
    // Uses the real Qt platform rather than the scripted one, so this reads the fonts installed on
    // the machine.
    QtPlatform platform;
    const QStringList families = platform.scalableFontFamilies();
    EXPECT_FALSE(families.isEmpty());
    for (const char* alias : {"Sans Serif", "Serif", "Monospace", "Sans", "Mono"})
        EXPECT_FALSE(families.contains(QString::fromLatin1(alias))) << alias;
}

}  // namespace

/*
 * Drives the table dialog through the BlockElements fixture. Each test queues a callback that
 * types into or tabs through the fields and confirms with pressOk or pressCancel. Each test then
 * checks the TABLE markup written into the text, or that the text is untouched. The field rules
 * checked here also appear in TableMarkupTest: counts of 0 or less corrected to 1, options ticked
 * by typing, and spacing and padding filled in when borders are on.
 */
#include "BlockElementsFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using TableDialogWindow = BlockElements;

// One expected row of the worked example: two cells, matching the 2 columns typed, each with width
// 100, centred and top-aligned.
const QString Row = QStringLiteral("<TR>\r\n") +
    QStringLiteral("<TD  WIDTH=100 ALIGN=CENTER VALIGN=TOP> <!-- txt --> </TD>\r\n").repeated(2) +
    QStringLiteral("</TR>\r\n");

TEST_F(TableDialogWindow, WorkedExampleFromTheToolbarButton)
{
    platform.dialogs.push_back([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Gestione tabella"));
        checkDialogLook(d, QStringLiteral("TabeFrm"));
        auto* rows = control<QLineEdit>(d, "RigheColTxt_0");
        rows->setText(QStringLiteral("2"));
        control<QLineEdit>(d, "RigheColTxt_1")->setText(QStringLiteral("2"));
        // Judged by the expected cells, AlignOpt_1 gives ALIGN=CENTER and VAlignOpt_0 gives
        // VALIGN=TOP.
        control<QRadioButton>(d, "AlignOpt_1")->click();
        control<QRadioButton>(d, "VAlignOpt_0")->click();
        // Typing into a field ticks its option.
        QTest::keyClicks(control<QLineEdit>(d, "PixelTxt"), QStringLiteral("100"));
        EXPECT_TRUE(control<QCheckBox>(d, "WidthChk")->isChecked());
        QTest::keyClicks(control<QLineEdit>(d, "BordoTxt_0"), QStringLiteral("1"));
        EXPECT_TRUE(control<QCheckBox>(d, "BordiChk")->isChecked());
        // BordoTxt_3 feeds the table width: typing 80 ticks AmpiezzaChk_0 only, and the tag gets
        // WIDTH="80%".
        QTest::keyClicks(control<QLineEdit>(d, "BordoTxt_3"), QStringLiteral("80"));
        EXPECT_TRUE(control<QCheckBox>(d, "AmpiezzaChk_0")->isChecked());
        EXPECT_FALSE(control<QCheckBox>(d, "AmpiezzaChk_1")->isChecked());
        auto* captionTxt = control<QLineEdit>(d, "CaptionTxt");
        // The caption field stays disabled until CaptionChk is clicked.
        EXPECT_FALSE(captionTxt->isEnabled());
        control<QCheckBox>(d, "CaptionChk")->click();
        EXPECT_TRUE(captionTxt->isEnabled());
        captionTxt->setText(QStringLiteral("Prezzi"));
        // The result is kept so the fields can still be checked after OK has filled in their
        // defaults.
        const int result = pressOk(d, "initImg_1");
        // The empty spacing and padding show the "1" they were given.
        EXPECT_EQ(control<QLineEdit>(d, "BordoTxt_1")->text(), QStringLiteral("1"));
        EXPECT_EQ(control<QLineEdit>(d, "BordoTxt_2")->text(), QStringLiteral("1"));
        return result;
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image1(29)")));
    // Border 1 with empty spacing and padding gives CELLSPACING=1 CELLPADDING=1. The caption sits
    // above the two rows, and nothing follows the closing TABLE tag.
    EXPECT_EQ(text(),
              replaced(QStringLiteral("<TABLE  BORDER=1 CELLSPACING=1 CELLPADDING=1 COLS=2 "
                                      "WIDTH=\"80%\" >\r\n<CAPTION>Prezzi</CAPTION>\r\n") +
                       Row + Row + QStringLiteral("</TABLE>")));
}

TEST_F(TableDialogWindow, FieldRulesAndCancel)
{
    // The queued file names are used in order, one per browse.
    platform.fileNames.push_back(QStringLiteral("/siti/img/fondo.gif"));
    platform.fileNames.push_back(QString());  // the second browse is cancelled
    platform.dialogs.push_back([this](QDialog& d) {
        auto* rows = control<QLineEdit>(d, "RigheColTxt_0");
        auto* columns = control<QLineEdit>(d, "RigheColTxt_1");
        // Each of these reads as a count of 0 or less, so the field shows 1 once the columns field
        // takes over. "3x" starts with 3 and is left as typed.
        for (const char* typed : {"0", "", "-3", "ab"}) {
            typeInto(rows, QString::fromLatin1(typed), columns);
            EXPECT_EQ(rows->text(), QStringLiteral("1")) << typed;
        }
        typeInto(rows, QStringLiteral("3x"), columns);
        EXPECT_EQ(rows->text(), QStringLiteral("3x"));

        auto* colour = control<QLineEdit>(d, "BackTxt_0");
        EXPECT_FALSE(colour->isEnabled());
        control<QCheckBox>(d, "BackChk_0")->click();
        // Ticking the colour option copies state.PresetColor into the colour field.
        EXPECT_EQ(colour->text(), state.PresetColor);

        auto* image = control<QLineEdit>(d, "BackTxt_1");
        auto* browse = control<QPushButton>(d, "BackCmd");
        // The image path and its browse button stay disabled until BackChk_1 is ticked.
        EXPECT_FALSE(image->isEnabled());
        EXPECT_FALSE(browse->isEnabled());
        control<QCheckBox>(d, "BackChk_1")->click();
        EXPECT_TRUE(browse->isEnabled());
        browse->click();
        EXPECT_EQ(image->text(), QStringLiteral("/siti/img/fondo.gif"));
        image->setText(QStringLiteral("a mano.gif"));
        browse->click();  // cancelled: the typed path stays
        EXPECT_EQ(image->text(), QStringLiteral("a mano.gif"));
        return pressCancel(d, "initImg_3");
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image1(29)")));
    // Both browses reach the platform, the cancelled one included, and the title of the first is
    // checked.
    const auto browsed = platform.callsOf(ScriptedPlatform::Kind::OpenFileName);
    ASSERT_EQ(browsed.size(), 2);
    EXPECT_EQ(browsed[0].request.title, QStringLiteral("Seleziona immagine:"));
    // Cancel leaves the text untouched despite every edit made above.
    expectUntouched();
}

// Tabbing through every control ticks nothing: the default table, or only what was typed.
TEST_F(TableDialogWindow, TabbingThroughWritesOnlyWhatWasTyped)
{
    // A cell with no attributes: with the alignment options left on index 3, neither ALIGN nor
    // VALIGN is written.
    const QString cell = QStringLiteral("<TD > <!-- txt --> </TD>\r\n");
    struct Case {
        QMap<QString, QString> typed;
        QString table;
    };
    const Case cases[] = {{{},
                           QStringLiteral("<TABLE  COLS=1>\r\n<TR>\r\n") + cell +
                               QStringLiteral("</TR>\r\n</TABLE>")},
                          {{{QStringLiteral("RigheColTxt_1"), QStringLiteral("2")},
                            {QStringLiteral("BordoTxt_3"), QStringLiteral("80")}},
                           QStringLiteral("<TABLE  COLS=2 WIDTH=\"80%\" >\r\n<TR>\r\n") + cell +
                               cell + QStringLiteral("</TR>\r\n</TABLE>")}};
    for (const Case& c : cases) {
        // Text and selection are reset on each pass, so the second case does not build on the
        // first one's table.
        setText(QStringLiteral("uno due tre"));
        select(4, 3);
        platform.dialogs.push_back([&c](QDialog& d) {
            EXPECT_TRUE(control<QRadioButton>(d, "AlignOpt_3")->isChecked());
            EXPECT_TRUE(control<QRadioButton>(d, "VAlignOpt_3")->isChecked());
            EXPECT_TRUE(control<QRadioButton>(d, "CaptionOpt_1")->isChecked());
            // The returned names must include the width and border fields, so the path really
            // crosses the fields whose typing would tick an option.
            const QStringList visited = tabThrough(d, c.typed);
            for (const char* field : {"PixelTxt", "BordoTxt_0", "BordoTxt_3", "BordoTxt_4"})
                EXPECT_TRUE(visited.contains(QString::fromLatin1(field))) << field;
            return pressOk(d, "initImg_1");
        });
        ASSERT_TRUE(trigger(QStringLiteral("Image1(29)")));
        // Typing only columns and width gives only COLS and WIDTH: no border, spacing or padding
        // appears.
        EXPECT_EQ(text(), replaced(c.table));
    }
}

// Counts of 0 or less confirmed straight away read as 1, as leaving the field does.
TEST_F(TableDialogWindow, ZeroOrNegativeCountsConfirmedAtOnceGiveOne)
{
    // Counts set directly, with no change of focus, are still corrected on OK, and both fields
    // show 1 afterwards.
    platform.dialogs.push_back([](QDialog& d) {
        control<QLineEdit>(d, "RigheColTxt_0")->setText(QStringLiteral("-3"));
        control<QLineEdit>(d, "RigheColTxt_1")->setText(QStringLiteral("0"));
        const int result = pressOk(d, "initImg_1");
        EXPECT_EQ(control<QLineEdit>(d, "RigheColTxt_0")->text(), QStringLiteral("1"));
        EXPECT_EQ(control<QLineEdit>(d, "RigheColTxt_1")->text(), QStringLiteral("1"));
        return result;
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image1(29)")));
    EXPECT_EQ(text(),
              replaced(QStringLiteral("<TABLE  COLS=1>\r\n<TR>\r\n<TD > <!-- txt --> "
                                      "</TD>\r\n</TR>\r\n</TABLE>")));
}

}  // namespace

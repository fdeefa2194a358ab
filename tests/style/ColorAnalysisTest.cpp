/*
 * Checks the colour helpers as plain functions. AnalyzeColor turns a quoted "#RRGGBB" text into
 * nine decimal digits plus a count of unreadable characters. Scrolling and ColorText go the other
 * way, SwatchColors gives the palette, and ComponentTexts builds the text shown while the bars
 * move. Each table row passes its input to the failure output, so a failing check names its case.
 */
#include "support/QStringPrint.h"
#include "core/ColorAnalysis.h"

#include <gtest/gtest.h>

namespace {

// One row holds the text to analyse, the nine digits expected as three zero-padded groups, and how
// many unreadable-character messages the text should raise.
struct AnalyzeCase {
    QString text;
    QString digits;
    int unreadable;
};

TEST(AnalyzeColor, Table)
{
    // Each hex pair becomes a three-digit group: "#0A1B2C" gives 0x0A=10, 0x1B=27 and 0x2C=44, so
    // "010027044". The form checks look only at the first nine characters, which must be a quote,
    // '#', six digits and a closing quote; "\"#FFFFFFF\"" fails because its ninth character is F.
    const AnalyzeCase cases[] = {
        {QStringLiteral("\"#FF8000\""), QStringLiteral("255128000"), 0},
        {QStringLiteral("\"#FFFFFF\""), QStringLiteral("255255255"), 0},
        {QStringLiteral("\"#000000\""), QStringLiteral("000000000"), 0},
        {QStringLiteral("\"#0A1B2C\""), QStringLiteral("010027044"), 0},
        // Lower-case digits are not read: one message each, counted as 0.
        {QStringLiteral("\"#ff8000\""), QStringLiteral("000128000"), 2},
        {QStringLiteral("\"#GG00Z0\""), QStringLiteral("000000000"), 3},
        // Only the first nine characters count.
        {QStringLiteral("\"#FFFFFF\" TEXT=\"#000000\""), QStringLiteral("255255255"), 0},
        // Wrong form: black and one message.
        {QString(), QStringLiteral("000000000"), 1},
        {QStringLiteral("\"#FFF\""), QStringLiteral("000000000"), 1},
        {QStringLiteral("#FFFFFF T"), QStringLiteral("000000000"), 1},
        {QStringLiteral("\"FFFFFF\"x"), QStringLiteral("000000000"), 1},
        {QStringLiteral("\"#FFFFFFF\""), QStringLiteral("000000000"), 1},
    };
    for (const AnalyzeCase& c : cases) {
        const ColorAnalysisResult r = AnalyzeColor(c.text);
        EXPECT_EQ(r.digits, c.digits) << c.text.toStdString();
        EXPECT_EQ(r.unreadable, c.unreadable) << c.text.toStdString();
    }
}

TEST(AnalyzeColor, ComponentsAreTheThreeGroups)
{
    EXPECT_EQ(AnalyzeColor(QStringLiteral("\"#FF8000\"")).components(),
              (ColorComponents{255, 128, 0}));
    // 0xEA=234, 0x1B=27 and 0xB6=182, so components() must give the same three groups as numbers.
    EXPECT_EQ(AnalyzeColor(QStringLiteral("\"#EA1BB6\"")).components(),
              (ColorComponents{234, 27, 182}));
    EXPECT_EQ(AnalyzeColorMessage(),
              QString::fromUtf8("Il campo selezionato non\r\npuò essere analizzato!"));
}

TEST(Scrolling, TwoUpperCaseDigits)
{
    const std::pair<int, const char*> cases[] = {{0, "00"},  {10, "0A"},  {15, "0F"},
                                                 {16, "10"}, {171, "AB"}, {255, "FF"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Scrolling(value), QString::fromLatin1(text)) << value;
    // This is the reverse direction: 58, 89 and 255 become 3A, 59 and FF, wrapped in the quotes
    // and '#' that AnalyzeColor expects.
    EXPECT_EQ(ColorText({58, 89, 255}), QStringLiteral("\"#3A59FF\""));
}

TEST(SwatchColors, SixteenInPaletteOrder)
{
    const char* expected[16] = {"000000", "000080", "008000", "008080", "800000", "800080",
                                "808000", "C0C0C0", "808080", "0000FF", "00FF00", "00FFFF",
                                "FF0000", "FF00FF", "FFFF00", "FFFFFF"};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(SwatchColors()[i], QStringLiteral("\"#%1\"").arg(QLatin1String(expected[i])))
            << i;
    }
}

TEST(ComponentTexts, UnmovedBarsReadZeroOnceAnyBarMoves)
{
    ComponentTexts fresh;
    EXPECT_EQ(fresh.text(0), QString());
    // Green at 10 is 0A, and the untouched red and blue then read 00. This text carries no
    // surrounding quotes, unlike ColorText.
    EXPECT_EQ(fresh.moved(1, 10), QStringLiteral("#000A00"));

    // A picker opened on "#FFFFFF" moved all three bars; then only green moves.
    ComponentTexts picker;
    picker.moved(0, 255);
    picker.moved(1, 255);
    picker.moved(2, 255);
    EXPECT_EQ(picker.moved(1, 10), QStringLiteral("#FF0AFF"));
}

}  // namespace

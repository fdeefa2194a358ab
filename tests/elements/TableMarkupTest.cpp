/*
 * Tests the table helpers without a dialog. LeadingNumber and LeadingCount read the number a field
 * starts with. CorrectedCount and WithBorderDefaults apply the field rules the dialog shows, and
 * TableText builds the whole TABLE markup from TableFields. Opening-tag cases compare only the
 * first line; the other tests compare whole texts or count repeated cells.
 */
#include "elements/LeadingNumber.h"
#include "elements/TableMarkup.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

// A cell with no width or alignment attributes, as the default fields give.
const QString Cell = QStringLiteral("<TD > <!-- txt --> </TD>\r\n");

// Text before the first carriage return. With none, indexOf gives -1 and QString::left with a
// negative length returns the whole string.
QString firstLine(const QString& text)
{
    return text.left(text.indexOf(u'\r'));
}

// Input text with the number and count expected for it.
struct NumberCase {
    const char* text;
    double number;
    int count;
};

class LeadingNumberTable : public ::testing::TestWithParam<NumberCase> { };

TEST_P(LeadingNumberTable, ReadsTheNumberTheTextStartsWith)
{
    const NumberCase& c = GetParam();
    EXPECT_DOUBLE_EQ(LeadingNumber(QString::fromUtf8(c.text)), c.number) << c.text;
    EXPECT_EQ(LeadingCount(QString::fromUtf8(c.text)), c.count) << c.text;
}

// LeadingNumber reads a signed decimal after leading blanks and gives 0 when the text does not
// start with one, as in "x3" or "*". LeadingCount gives 0 for values below 1, such as "-1" and
// ".5". Larger values are rounded ("1.5" to 2, "2.6" to 3) and capped at 99, so "250" gives 99.
INSTANTIATE_TEST_SUITE_P(Cases, LeadingNumberTable,
                         ::testing::Values(NumberCase{"", 0, 0}, NumberCase{"0", 0, 0},
                                           NumberCase{"00", 0, 0}, NumberCase{"7", 7, 7},
                                           NumberCase{"99", 99, 99}, NumberCase{"3x", 3, 3},
                                           NumberCase{"x3", 0, 0}, NumberCase{"*", 0, 0},
                                           NumberCase{"2*", 2, 2}, NumberCase{"30%", 30, 30},
                                           NumberCase{" 5", 5, 5}, NumberCase{"-1", -1, 0},
                                           NumberCase{"-9", -9, 0}, NumberCase{"+4", 4, 4},
                                           NumberCase{".5", 0.5, 0}, NumberCase{"1.5", 1.5, 2},
                                           NumberCase{"2.6", 2.6, 3}, NumberCase{"250", 250, 99}));

TEST(CorrectedCount, ZeroOrLessBecomesOne)
{
    // Any text whose count is 0 or less becomes "1". Any other text comes back unchanged, trailing
    // letters included, as with "3x".
    for (const char* text : {"", "0", "00", "abc", "-1", "-9"})
        EXPECT_EQ(CorrectedCount(QString::fromUtf8(text)), QStringLiteral("1")) << text;
    for (const char* text : {"1", "12", "3x", "99"})
        EXPECT_EQ(CorrectedCount(QString::fromUtf8(text)), QString::fromUtf8(text)) << text;
}

TEST(TableText, WorkedExample)
{
    // The same fields as the dialog's worked example, so both tests pin the same markup.
    TableFields f{.rows = "2",
                  .columns = "2",
                  .hAlign = TableHAlign::Center,
                  .vAlign = TableVAlign::Top,
                  .cellWidthOn = true,
                  .cellWidth = "100",
                  .captionOn = true,
                  .caption = "Prezzi",
                  .bordersOn = true,
                  .border = "1",
                  .widthOn = true,
                  .width = "80"};
    const QString row = QStringLiteral("<TR>\r\n") +
        QStringLiteral("<TD  WIDTH=100 ALIGN=CENTER VALIGN=TOP> <!-- txt --> </TD>\r\n")
            .repeated(2) +
        QStringLiteral("</TR>\r\n");
    // Attributes come in the order BORDER, CELLSPACING, CELLPADDING, COLS, WIDTH. Spacing and
    // padding are empty here, yet written as 1 because borders are on.
    EXPECT_EQ(
        TableText(f),
        QStringLiteral("<TABLE  BORDER=1 CELLSPACING=1 CELLPADDING=1 COLS=2 WIDTH=\"80%\" >\r\n"
                       "<CAPTION>Prezzi</CAPTION>\r\n") +
            row + row + QStringLiteral("</TABLE>"));
}

TEST(TableText, DefaultsGiveFiveLinesWithoutFinalBreak)
{
    // Default fields give one row of one cell with only COLS=1, and the text stops right after the
    // closing TABLE tag with no CRLF.
    EXPECT_EQ(TableText({}),
              QStringLiteral("<TABLE  COLS=1>\r\n<TR>\r\n") + Cell +
                  QStringLiteral("</TR>\r\n</TABLE>"));
}

struct TagCase {
    const char* name;
    TableFields fields;
    const char* openingTag;
};

class TableOpeningTag : public ::testing::TestWithParam<TagCase> { };

TEST_P(TableOpeningTag, Reads)
{
    EXPECT_EQ(firstLine(TableText(GetParam().fields)), QString::fromUtf8(GetParam().openingTag));
}

// Only a unit of exactly "Pixel" drops the per-cent sign; any other unit, even "pixel", gives per
// cent. WIDTH and HEIGHT end with a space, and BGCOLOR and BACKGROUND bring a leading one, hence
// the two spaces after WIDTH in WidthAndColour. Without fullPath only the name after the last
// backslash is written. Typed values, dollars and per-cent signs included, go in unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableOpeningTag,
    ::testing::Values(
        TagCase{"EmptyBordersGetSpacingAndPadding",
                {.bordersOn = true},
                "<TABLE  CELLSPACING=1 CELLPADDING=1 COLS=1>"},
        TagCase{"BordersTrimmed",
                {.bordersOn = true, .border = " 2 ", .spacing = " 3", .padding = "4 "},
                "<TABLE  BORDER=2 CELLSPACING=3 CELLPADDING=4 COLS=1>"},
        TagCase{"BorderValuesIgnoredWhenOff", {.border = "5"}, "<TABLE  COLS=1>"},
        TagCase{"WidthInPixels",
                {.widthOn = true, .width = "300", .widthUnit = "Pixel"},
                "<TABLE  COLS=1 WIDTH=\"300\" >"},
        TagCase{
            "WidthInPercent", {.widthOn = true, .width = "300"}, "<TABLE  COLS=1 WIDTH=\"300%\" >"},
        TagCase{"UnitOtherThanExactlyPixel",
                {.widthOn = true, .width = "300", .widthUnit = "pixel"},
                "<TABLE  COLS=1 WIDTH=\"300%\" >"},
        TagCase{"HeightOnly",
                {.columns = "2", .heightOn = true, .height = "50"},
                "<TABLE  COLS=2 HEIGHT=\"50%\" >"},
        TagCase{"WidthAndHeight",
                {.columns = "2", .widthOn = true, .width = "80", .heightOn = true, .height = "50"},
                "<TABLE  COLS=2 WIDTH=\"80%\" HEIGHT=\"50%\" >"},
        TagCase{"HeightInPixels",
                {.heightOn = true, .height = "40", .heightUnit = "Pixel"},
                "<TABLE  COLS=1 HEIGHT=\"40\" >"},
        TagCase{"WidthAndColour",
                {.colorOn = true, .color = "\"#FFFFFF\"", .widthOn = true, .width = "80"},
                "<TABLE  COLS=1 WIDTH=\"80%\"  BGCOLOR=\"#FFFFFF\">"},
        TagCase{"ImageFileNameOnly",
                {.imageOn = true, .imagePath = "C:\\siti\\img\\fondo.gif"},
                "<TABLE  COLS=1 BACKGROUND=\"fondo.gif\">"},
        TagCase{"ImageFullPath",
                {.imageOn = true, .imagePath = "C:\\siti\\img\\fondo.gif", .fullPath = true},
                "<TABLE  COLS=1 BACKGROUND=\"C:\\siti\\img\\fondo.gif\">"},
        TagCase{"ColourAndImage",
                {.colorOn = true, .color = "\"#00FF00\"", .imageOn = true, .imagePath = "f.gif"},
                "<TABLE  COLS=1 BGCOLOR=\"#00FF00\" BACKGROUND=\"f.gif\">"},
        TagCase{"ColumnsAsTyped", {.columns = "3x"}, "<TABLE  COLS=3x>"},
        TagCase{"TypedDollarsAndPercentsKept",
                {.columns = "2",
                 .imageOn = true,
                 .imagePath = "a$b%.gif",
                 .widthOn = true,
                 .width = "8$",
                 .heightOn = true,
                 .height = "5%",
                 .heightUnit = "Pixel"},
                "<TABLE  COLS=2 WIDTH=\"8$%\" HEIGHT=\"5%\"  BACKGROUND=\"a$b%.gif\">"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TableText, CellAttributesWidthFirstThenAlignments)
{
    // The trimmed cell width comes first, then ALIGN and VALIGN.
    const TableFields f{.hAlign = TableHAlign::Right,
                        .vAlign = TableVAlign::Bottom,
                        .cellWidthOn = true,
                        .cellWidth = " 40 "};
    EXPECT_TRUE(TableText(f).contains(
        QStringLiteral("\r\n<TD  WIDTH=40 ALIGN=RIGHT VALIGN=BOTTOM> <!-- txt --> </TD>\r\n")));
    // With cellWidthOn false the typed cell width is left out and only the alignments remain.
    const TableFields onlyAlign{
        .hAlign = TableHAlign::Left, .vAlign = TableVAlign::Center, .cellWidth = "40"};
    EXPECT_TRUE(TableText(onlyAlign).contains(QStringLiteral("<TD  ALIGN=LEFT VALIGN=CENTER>")));
}

TEST(TableText, CaptionAboveOrBelowTheRows)
{
    const QString rows = QStringLiteral("<TR>\r\n") + Cell + QStringLiteral("</TR>\r\n");
    TableFields f{.captionOn = true, .caption = "a $ b"};
    // With the caption above, the CAPTION line follows the opening tag straight away.
    EXPECT_EQ(TableText(f),
              QStringLiteral("<TABLE  COLS=1>\r\n<CAPTION>a $ b</CAPTION>\r\n") + rows +
                  QStringLiteral("</TABLE>"));
    // Below, the caption follows the rows and gains ALIGN=BOTTOM.
    f.captionAbove = false;
    EXPECT_EQ(TableText(f),
              QStringLiteral("<TABLE  COLS=1>\r\n") + rows +
                  QStringLiteral("<CAPTION ALIGN=BOTTOM>a $ b</CAPTION>\r\n</TABLE>"));
    // Turned off, the caption text is ignored and the result equals the defaults.
    f.captionOn = false;
    EXPECT_EQ(TableText(f), TableText({}));
}

TEST(TableText, CountsFollowTheLeadingNumber)
{
    // "3x" gives three cells through its leading 3, while COLS keeps "3x" as typed.
    EXPECT_EQ(TableText({.columns = "3x"}).count(QStringLiteral("<TD ")), 3);
    // A count of 0 or less reads 1, as its field shows once it loses the focus.
    const QString row = QStringLiteral("<TR>\r\n") + Cell + QStringLiteral("</TR>\r\n");
    EXPECT_EQ(TableText({.rows = "0", .captionOn = true, .caption = "T"}),
              QStringLiteral("<TABLE  COLS=1>\r\n<CAPTION>T</CAPTION>\r\n") + row +
                  QStringLiteral("</TABLE>"));
    EXPECT_EQ(TableText({.rows = "2", .columns = "0"}),
              QStringLiteral("<TABLE  COLS=1>\r\n") + row + row + QStringLiteral("</TABLE>"));
    EXPECT_EQ(TableText({.rows = "-3"}), TableText({}));
}

TEST(TableText, NinetyNineByNinetyNine)
{
    // The largest allowed counts give 99 × 99 = 9801 cells in 99 rows.
    const QString text = TableText({.rows = "99", .columns = "99"});
    EXPECT_EQ(text.count(Cell), 99 * 99);
    EXPECT_EQ(text.count(QStringLiteral("<TR>\r\n")), 99);
    EXPECT_TRUE(text.endsWith(QStringLiteral("</TR>\r\n</TABLE>")));
}

TEST(WithBorderDefaults, FillsOnlyEmptySpacingAndPaddingWhenOn)
{
    // Spacing and padding become "1" only when borders are on and the field is empty. The border
    // itself stays empty.
    const TableFields on = WithBorderDefaults({.bordersOn = true, .spacing = "4"});
    EXPECT_EQ(on.border, QString());
    EXPECT_EQ(on.spacing, QStringLiteral("4"));
    EXPECT_EQ(on.padding, QStringLiteral("1"));
    const TableFields off = WithBorderDefaults({});
    EXPECT_EQ(off.spacing, QString());
    EXPECT_EQ(off.padding, QString());
    // Counts pass through CorrectedCount, so "-1" becomes "1" and "3x" stays as typed.
    const TableFields counts = WithBorderDefaults({.rows = "-1", .columns = "3x"});
    EXPECT_EQ(counts.rows, QStringLiteral("1"));
    EXPECT_EQ(counts.columns, QStringLiteral("3x"));
}

}  // namespace

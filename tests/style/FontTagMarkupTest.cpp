/*
 * Tests the plain functions behind the font dialog. FontTag wraps a selection in a FONT tag built
 * from the face list, size, relative-size flag and colour. OfferedFonts and UpdatedWebFonts move
 * the remembered font list into and out of the dialog's text field. RewrittenFontTag reads an
 * existing tag back into the dialog's form.
 */
#include "core/TagMerge.h"
#include "style/FontTagMarkup.h"
#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

namespace {

// A named case: the dialog's fields and the complete tag expected around the selection "S".
struct FontCase {
    const char* name;
    FontTagFields fields;
    const char* expected;
};

class FontTagTable : public ::testing::TestWithParam<FontCase> { };

TEST_P(FontTagTable, WrapsTheSelection)
{
    EXPECT_EQ(FontTag(GetParam().fields, S("S")), S(GetParam().expected));
}

// Each attribute is written with a blank on both sides. Two attributes are therefore separated by
// two blanks, and the last one leaves a blank before '>'; with no attributes the tag is plain
// <FONT>. A relative size goes in unquoted with its sign, and the colour value arrives already
// quoted.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontTagTable,
    ::testing::Values(
        FontCase{"FaceSizeColour",
                 {S("Arial, Verdana"), S("3"), false, S("\"#FF0000\"")},
                 "<FONT FACE=\"Arial, Verdana\"  SIZE=\"3\"  COLOR=\"#FF0000\" >S</FONT>"},
        FontCase{"RelativeSize", {{}, S("2"), true, {}}, "<FONT SIZE=+2 >S</FONT>"},
        FontCase{"FaceOnly", {S("Arial"), {}, false, {}}, "<FONT FACE=\"Arial\" >S</FONT>"},
        FontCase{"Nothing", {}, "<FONT>S</FONT>"},
        // Typed "%" stays as typed: markers belong to the template only.
        FontCase{"PercentInFontList",
                 {S("80%"), S("3"), false, S("\"#FF0000\"")},
                 "<FONT FACE=\"80%\"  SIZE=\"3\"  COLOR=\"#FF0000\" >S</FONT>"},
        FontCase{
            "ColourOnly", {{}, {}, false, S("\"#FFFFFF\"")}, "<FONT COLOR=\"#FFFFFF\" >S</FONT>"},
        FontCase{"SizeTrimmed", {{}, S(" 7 "), false, {}}, "<FONT SIZE=\"7\" >S</FONT>"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FontTag, SelectionIsNotQuoted)
{
    EXPECT_EQ(FontTag({}, S("50% sconto")), S("<FONT>50% sconto</FONT>"));
}

TEST(OfferedFonts, JoinedWithCommaBlank)
{
    EXPECT_EQ(OfferedFonts({S("Arial"), S("Verdana")}), S("Arial, Verdana"));
    EXPECT_EQ(OfferedFonts({S("Arial")}), S("Arial"));
    EXPECT_EQ(OfferedFonts({}), QString());
}

struct UpdateCase {
    const char* name;
    QStringList webFonts;
    const char* typed;
    QStringList expected;
};

class UpdatedWebFontsTable : public ::testing::TestWithParam<UpdateCase> { };

TEST_P(UpdatedWebFontsTable, FollowsTheTypedList)
{
    const UpdateCase& c = GetParam();
    // The offered text is rebuilt from the current list as the dialog would show it, so each case
    // compares the typed text against the offered text.
    EXPECT_EQ(UpdatedWebFonts(c.webFonts, OfferedFonts(c.webFonts), S(c.typed)), c.expected);
}

const QString Arial = QStringLiteral("Arial");
const QString Verdana = QStringLiteral("Verdana");

INSTANTIATE_TEST_SUITE_P(
    Cases, UpdatedWebFontsTable,
    ::testing::Values(
        UpdateCase{"TwoOfferedUntouched", {Verdana, Arial}, "Verdana, Arial", {Verdana, Arial}},
        UpdateCase{"OneOfferedRebuilt", {Arial}, "Arial", {Arial}},
        UpdateCase{"TypedWithoutBlank", {}, "Arial,Courier", {Arial, QStringLiteral("Courier")}},
        UpdateCase{
            "CommaBlank", {}, "Arial, Times New Roman", {Arial, QStringLiteral("Times New Roman")}},
        UpdateCase{"PiecesKeptAsTyped",
                   {Arial},
                   " Arial ,,Verdana",
                   {QStringLiteral(" Arial "), QString(), Verdana}},
        UpdateCase{"EditedList",
                   {Arial, Verdana},
                   "Arial, Verdana, Tahoma",
                   {Arial, Verdana, QStringLiteral("Tahoma")}},
        UpdateCase{"EmptiedListKeepsFonts", {Arial, Verdana}, "", {Arial, Verdana}},
        UpdateCase{"EmptyStaysEmpty", {}, "", {}}),
    [](const auto& param) { return std::string(param.param.name); });

// A FONT tag of the page read back into the dialog's fields: they build the dialog's tag with
// the same values (a size the dialog cannot show is left out), and OK with nothing changed gives
// the original bytes.
TEST(FontFieldsFromTag, BuildTheSameValues)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<FONT FACE='Arial' SIZE=+2 COLOR=#FF0000>",
         "<FONT FACE=\"Arial\"  SIZE=+2  COLOR=\"#FF0000\" >"},
        {"<FONT SIZE=-1>", "<FONT>"}};
    for (const auto& [tag, built] : cases) {
        const QString rewritten = RewrittenFontTag(TokenizeTag(S(tag)));
        EXPECT_EQ(rewritten, S(built));
        EXPECT_EQ(MergeTag(S(tag), rewritten, rewritten), S(tag));
    }
}

}  // namespace

/*
 * Table-driven test of ParagraphTag and ParagraphAlignInfo. Each alignment index must wrap the
 * selection in a P tag with the matching ALIGN value and map to the expected bitmap number. The
 * last argument of INSTANTIATE_TEST_SUITE_P turns each case's name member into the test's name.
 */
#include "elements/ParagraphMarkup.h"
#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

namespace {

// One row of the table: alignment index, selection, expected tag and expected bitmap number.
struct ParagraphCase {
    const char* name;
    int align;
    const char* selection;
    const char* expected;
    int bitmap;
};

class ParagraphTagTable : public ::testing::TestWithParam<ParagraphCase> { };

TEST_P(ParagraphTagTable, WrapsTheSelection)
{
    const ParagraphCase& c = GetParam();
    // The selection goes in untouched: nested P tags, CRLF and per-cent signs are not escaped, and
    // index -1 reads as LEFT.
    EXPECT_EQ(ParagraphTag(c.align, S(c.selection)), S(c.expected));
    EXPECT_EQ(ParagraphAlignInfo(c.align).bitmap, c.bitmap);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParagraphTagTable,
    ::testing::Values(ParagraphCase{"Left", 0, "S", "<P ALIGN=LEFT>S</P>", 26},
                      ParagraphCase{"Centre", 1, "S", "<P ALIGN=CENTER>S</P>", 24},
                      ParagraphCase{"Right", 2, "S", "<P ALIGN=RIGHT>S</P>", 25},
                      ParagraphCase{"Justify", 3, "S", "<P ALIGN=JUSTIFY>S</P>", 27},
                      ParagraphCase{"NothingSelected", 1, "", "<P ALIGN=CENTER></P>", 24},
                      ParagraphCase{"NothingChosenIsLeft", -1, "S", "<P ALIGN=LEFT>S</P>", 26},
                      ParagraphCase{"SelectionUnchanged", 2, "<P>a%b</P>\r\n<P>c</P>",
                                    "<P ALIGN=RIGHT><P>a%b</P>\r\n<P>c</P></P>", 25}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace

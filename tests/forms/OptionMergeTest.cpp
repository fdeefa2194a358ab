#include "support/QStringPrint.h"
#include "support/TextLiterals.h"
#include "forms/OptionMerge.h"

#include <gtest/gtest.h>

namespace {

struct OptionCase {
    const char* name;
    const char* content;  // the options as the author wrote them
    const char* before;   // the dialog's lines for them as read
    const char* after;    // the dialog's lines after OK
    const char* merged;
};

class OptionMerging : public ::testing::TestWithParam<OptionCase> { };

TEST_P(OptionMerging, UntouchedOptionsKeepTheirBytes)
{
    const OptionCase& c = GetParam();
    EXPECT_EQ(MergeOptionLines(S(c.content), S(c.before), S(c.after)), S(c.merged));
}

INSTANTIATE_TEST_SUITE_P(
    Options, OptionMerging,
    ::testing::Values(
        OptionCase{"Unchanged", "\r\n<option>Uno</option>\r\n<option value=2>Due\r\n",
                   "\r\n   <OPTION VALUE=\"\">Uno\r\n   <OPTION VALUE=\"2\">Due\r\n",
                   "\r\n   <OPTION VALUE=\"\">Uno\r\n   <OPTION VALUE=\"2\">Due\r\n",
                   "\r\n<option>Uno</option>\r\n<option value=2>Due\r\n"},
        // One option added: the others keep their closing tags and no VALUE is invented; the
        // new one follows in the author's layout, closed as the last one was.
        OptionCase{"AddedKeepsTheOthers",
                   "\r\n  <option>Uno</option>\r\n  <option value=2>Due</option>\r\n",
                   "\r\n   <OPTION VALUE=\"\">Uno\r\n   <OPTION VALUE=\"2\">Due\r\n",
                   "\r\n   <OPTION VALUE=\"\">Uno\r\n   <OPTION VALUE=\"2\">Due\r\n"
                   "   <OPTION VALUE=\"3\">Tre\r\n",
                   "\r\n  <option>Uno</option>\r\n  <option value=2>Due</option>\r\n"
                   "  <OPTION VALUE=\"3\">Tre</OPTION>\r\n"},
        OptionCase{"AddedAfterAnUnclosedOne", "\n\t<option>a\n\t<option>b\n",
                   "\r\n   <OPTION>a\r\n   <OPTION>b\r\n",
                   "\r\n   <OPTION>a\r\n   <OPTION>b\r\n   <OPTION>c\r\n",
                   "\n\t<option>a\n\t<option>b\n\t<OPTION>c\n"},
        OptionCase{
            "AddedToOptionsOnOneLine", "<option>a<option>b", "\r\n   <OPTION>a\r\n   <OPTION>b\r\n",
            "\r\n   <OPTION>a\r\n   <OPTION>b\r\n   <OPTION>c\r\n", "<option>a<option>b<OPTION>c"},
        // A changed option takes only the change into its own tag.
        OptionCase{"SelectionMoves",
                   "\r\n<option value=a selected>A\r\n<option value='b'>B</option>\r\n",
                   "\r\n   <OPTION VALUE=\"a\" SELECTED>A\r\n   <OPTION VALUE=\"b\">B\r\n",
                   "\r\n   <OPTION VALUE=\"a\">A\r\n   <OPTION VALUE=\"b\" SELECTED>B\r\n",
                   "\r\n<option value=a>A\r\n<option value='b' SELECTED>B</option>\r\n"},
        OptionCase{"ValuesDropped", "\r\n<option value=1 class=x>Uno</option>\r\n",
                   "\r\n   <OPTION VALUE=\"1\">Uno\r\n", "\r\n   <OPTION>Uno\r\n",
                   "\r\n<option class=x>Uno</option>\r\n"},
        // Nothing of the author's to keep: the dialog's lines.
        OptionCase{"FirstOptions", "\r\n", "\r\n", "\r\n   <OPTION>Uno\r\n",
                   "\r\n   <OPTION>Uno\r\n"},
        OptionCase{"EmptyStaysEmpty", "", "\r\n", "\r\n", ""}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace

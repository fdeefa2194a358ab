/*
 * Checks the pure functions that turn a list dialog's fields and option entries into SELECT
 * markup, along with the helpers that read a preselected position, test for a name and pair a row
 * with a row count. A table of ListCase rows drives one parameterized test: each row's options go
 * through SelectListEntries::add in order, and SelectListText must then return the expected
 * CRLF-terminated text byte for byte. The other tests call each helper directly with literal
 * inputs, so no widget or shared state is involved.
 */
#include "forms/SelectListMarkup.h"

#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

namespace {

// One option as entered; when withValue is false the value string is not collected into the
// entries' values.
struct Option {
    const char* value;
    const char* text;
    bool withValue;
};

// name becomes the generated test name, so it must be unique and use only letters, digits and
// underscores.
struct ListCase {
    const char* name;
    SelectListFields fields;
    std::vector<Option> options;
    const char* expected;
};

class SelectListTable : public ::testing::TestWithParam<ListCase> { };

// Entries are added in table order, because the preselected position counts options from zero in
// that order.
TEST_P(SelectListTable, Builds)
{
    SelectListEntries entries;
    for (const Option& o : GetParam().options)
        entries.add(S(o.value), S(o.text), o.withValue);
    EXPECT_EQ(SelectListText(GetParam().fields, entries), S(GetParam().expected));
}

const std::vector<Option> UnoDue = {{"1", "Uno", true}, {"2", "Due", true}};

// Fields here are, in order: a flag that leaves SIZE out, the name, the row count, a flag for
// writing VALUE, and the preselected position. Position "1" marks the second option; "9", "5" and
// "3" lie past the last option and mark none; an empty position marks the first. With the VALUE
// flag set, an option whose value was not collected still gets VALUE="". Name and rows are
// trimmed, but option values and texts are written untouched, "%" and "<b>" included.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectListTable,
    ::testing::Values(ListCase{"ListWithPreselected",
                               {false, S("scelta"), S("3"), true, S("1")},
                               UnoDue,
                               "<SELECT NAME=\"scelta\" SIZE=3>\r\n"
                               "   <OPTION VALUE=\"1\">Uno\r\n"
                               "   <OPTION VALUE=\"2\" SELECTED>Due\r\n"
                               "</SELECT>\r\n"},
                      ListCase{"NoOptions",
                               {false, S("scelta"), S("3"), true, {}},
                               {},
                               "<SELECT NAME=\"scelta\" SIZE=3>\r\n</SELECT>\r\n"},
                      ListCase{"ComboBox",
                               {true, S("scelta"), S("3"), true, S("9")},
                               UnoDue,
                               "<SELECT NAME=\"scelta\">\r\n"
                               "   <OPTION VALUE=\"1\">Uno\r\n"
                               "   <OPTION VALUE=\"2\">Due\r\n"
                               "</SELECT>\r\n"},
                      ListCase{"EmptyPositionIsFirst",
                               {true, S("s"), {}, true, {}},
                               UnoDue,
                               "<SELECT NAME=\"s\">\r\n"
                               "   <OPTION VALUE=\"1\" SELECTED>Uno\r\n"
                               "   <OPTION VALUE=\"2\">Due\r\n"
                               "</SELECT>\r\n"},
                      ListCase{"WithoutValues",
                               {true, S("s"), {}, false, S("1")},
                               {{"", "Uno", false}, {"", "Due", false}},
                               "<SELECT NAME=\"s\">\r\n"
                               "   <OPTION>Uno\r\n"
                               "   <OPTION SELECTED>Due\r\n"
                               "</SELECT>\r\n"},
                      ListCase{"TextBeyondValuesHasEmptyValue",
                               {true, S("s"), {}, true, S("5")},
                               {{"1", "Uno", true}, {"", "Due", false}},
                               "<SELECT NAME=\"s\">\r\n"
                               "   <OPTION VALUE=\"1\">Uno\r\n"
                               "   <OPTION VALUE=\"\">Due\r\n"
                               "</SELECT>\r\n"},
                      ListCase{"EmptyOption",
                               {true, S("s"), {}, false, S("3")},
                               {{"", "", false}},
                               "<SELECT NAME=\"s\">\r\n   <OPTION>\r\n</SELECT>\r\n"},
                      ListCase{"NameAndRowsTrimmed",
                               {false, S("  s "), S(" 4"), true, S("7")},
                               {},
                               "<SELECT NAME=\"s\" SIZE=4>\r\n</SELECT>\r\n"},
                      // An empty row count leaves SIZE out rather than write "SIZE=>".
                      ListCase{"EmptyRows",
                               {false, S("s"), {}, true, {}},
                               {},
                               "<SELECT NAME=\"s\">\r\n</SELECT>\r\n"},
                      ListCase{"BlankRows",
                               {false, S("s"), S("  "), true, {}},
                               {},
                               "<SELECT NAME=\"s\">\r\n</SELECT>\r\n"},
                      ListCase{"TypedKeptVerbatim",
                               {true, S("s%"), {}, true, S("1")},
                               {{"10%", " 50% <b> ", true}, {"%", "%", true}},
                               "<SELECT NAME=\"s%\">\r\n"
                               "   <OPTION VALUE=\"10%\"> 50% <b> \r\n"
                               "   <OPTION VALUE=\"%\" SELECTED>%\r\n"
                               "</SELECT>\r\n"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Empty or blank text reads as position 0, and plain digits give their number. Any sign or other
// character gives -1, so "+1" fails like "a".
TEST(PreselectedPosition, DigitsOrNone)
{
    const std::pair<const char*, int> cases[] = {{"", 0},    {" ", 0},   {"0", 0},
                                                 {"7", 7},   {"12", 12}, {"-1", -1},
                                                 {"+1", -1}, {"a", -1},  {"1a", -1}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(PreselectedPosition(S(text)), expected) << text;
}

// Whitespace alone is no name, but a name with leading blanks is one.
TEST(SelectListHasName, BlankIsNoName)
{
    EXPECT_FALSE(SelectListHasName({false, S(""), {}, true, {}}));
    EXPECT_FALSE(SelectListHasName({false, S("  "), {}, true, {}}));
    EXPECT_TRUE(SelectListHasName({false, S(" a"), {}, true, {}}));
}

// values() keeps only entries added with the flag set, even an empty one, while texts() keeps
// every entry, so here values has 2 items against 3 texts.
TEST(SelectListEntries, ValuesOnlyWhileEntered)
{
    SelectListEntries entries;
    entries.add(S("1"), S("Uno"), true);
    entries.add(S("ignored"), S("Due"), false);
    entries.add(S(""), S(""), true);
    EXPECT_EQ(entries.values(), (QStringList{S("1"), S("")}));
    EXPECT_EQ(entries.texts(), (QStringList{S("Uno"), S("Due"), S("")}));
}

// The row comes back only when it lies in 0 to count-1, otherwise -1: row 2 of 2 is one past the
// end, and a count of 0 has no valid row.
TEST(PairedRow, SameRowOrClear)
{
    EXPECT_EQ(PairedRow(1, 3), 1);
    EXPECT_EQ(PairedRow(0, 1), 0);
    EXPECT_EQ(PairedRow(2, 2), -1);
    EXPECT_EQ(PairedRow(0, 0), -1);
    EXPECT_EQ(PairedRow(-1, 3), -1);
}

}  // namespace

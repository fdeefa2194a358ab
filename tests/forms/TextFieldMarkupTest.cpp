/*
 * Checks the function that writes one form-field tag from a kind and the author's entries, and the
 * per-kind rules that label and enable the dialog's boxes and list the events it offers. Three
 * parameterized suites share one fixture: general cases, empty numbers and typed values, each row
 * giving the fields and the exact tag expected. The kind decides which entries reach the tag, so
 * the same entries yield different tags by kind. The rule and event tests compare against the
 * string table's entries, whose names must match the literals listed here.
 */
#include "forms/TextFieldMarkup.h"

#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

namespace {

// Fields are built in declaration order. Event, function and the form-wrapping flag default to
// empty and off, so most rows state only the kind, the name, the two numbers and the text.
TextFieldFields Field(TextFieldKind kind, const char* name, const char* size, const char* count,
                      const char* text, const char* event = "", const char* function = "",
                      bool wrap = false)
{
    return {kind, S(name), S(size), S(count), S(text), S(event), S(function), wrap};
}

struct TextFieldCase {
    const char* name;
    TextFieldFields fields;
    const char* expected;
};

class TextFieldTable : public ::testing::TestWithParam<TextFieldCase> { };

// The whole tag is compared, so attribute order, quoting and spacing are all checked: SIZE is
// quoted, while MAXLENGTH, ROWS and COLS are not.
TEST_P(TextFieldTable, Builds)
{
    EXPECT_EQ(TextFieldTag(GetParam().fields), S(GetParam().expected));
}

using K = TextFieldKind;

// A text box writes SIZE, MAXLENGTH, VALUE when text is given, and the event. A text area takes
// the numbers as ROWS and COLS, puts the text between its tags and always ends with WRAP=physical.
// A password field drops the character count and the text. A hidden field keeps only the name and
// the text, and writes VALUE even when the text is empty. The event "<nessuno>" writes nothing
// even when a function is given, while an event without a function writes an empty handler.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFieldTable,
    ::testing::Values(
        TextFieldCase{"TextBox",
                      Field(K::TextBox, "campo", "20", "30", "abc", "onChange", "verifica()"),
                      "<INPUT TYPE=TEXT NAME=\"campo\" SIZE=\"20\" MAXLENGTH=30 VALUE=\"abc\" "
                      "onChange=\"verifica()\">"},
        TextFieldCase{"TextBoxNoTextNoEvent", Field(K::TextBox, "campo", "20", "30", ""),
                      "<INPUT TYPE=TEXT NAME=\"campo\" SIZE=\"20\" MAXLENGTH=30>"},
        TextFieldCase{"TextBoxAllEmpty", Field(K::TextBox, "", "", "", ""),
                      "<INPUT TYPE=TEXT NAME=\"\">"},
        TextFieldCase{"NoneEventWritesNothing",
                      Field(K::TextBox, "a", "1", "2", "", "<nessuno>", "f()"),
                      "<INPUT TYPE=TEXT NAME=\"a\" SIZE=\"1\" MAXLENGTH=2>"},
        TextFieldCase{"EventWithoutFunction", Field(K::TextBox, "a", "1", "2", "", "onBlur"),
                      "<INPUT TYPE=TEXT NAME=\"a\" SIZE=\"1\" MAXLENGTH=2 onBlur=\"\">"},
        TextFieldCase{"TextArea",
                      Field(K::TextArea, "campo", "5", "40", "abc", "onChange", "verifica()"),
                      "<TEXTAREA NAME=\"campo\" ROWS=5 COLS=40 onChange=\"verifica()\" "
                      "WRAP=physical>abc</TEXTAREA>"},
        TextFieldCase{"TextAreaEmpty", Field(K::TextArea, "note", "", "", ""),
                      "<TEXTAREA NAME=\"note\" WRAP=physical></TEXTAREA>"},
        TextFieldCase{"Password",
                      Field(K::Password, "campo", "", "30", "abc", "onChange", "verifica()"),
                      "<INPUT TYPE=\"password\" NAME=\"campo\" onChange=\"verifica()\">"},
        TextFieldCase{"PasswordWithSize", Field(K::Password, "pw", "8", "", ""),
                      "<INPUT TYPE=\"password\" NAME=\"pw\" SIZE=\"8\">"},
        TextFieldCase{"Hidden", Field(K::Hidden, "campo", "20", "30", "abc", "onBlur", "f()"),
                      "<INPUT TYPE=\"hidden\" NAME=\"campo\" VALUE=\"abc\">"},
        TextFieldCase{"HiddenEmptyText", Field(K::Hidden, "campo", "", "", ""),
                      "<INPUT TYPE=\"hidden\" NAME=\"campo\" VALUE=\"\">"},
        TextFieldCase{"InForm", Field(K::Hidden, "id", "", "", "7", "", "", true),
                      "<FORM>\r\n<INPUT TYPE=\"hidden\" NAME=\"id\" VALUE=\"7\">\r\n</FORM>"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// A number the author left empty (or blank) leaves its attribute out: no "SIZE=>" or
// "MAXLENGTH=>". The other number of the pair is still written.
INSTANTIATE_TEST_SUITE_P(
    EmptyNumbers, TextFieldTable,
    ::testing::Values(TextFieldCase{"TextBoxNoSize", Field(K::TextBox, "a", "", "30", ""),
                                    "<INPUT TYPE=TEXT NAME=\"a\" MAXLENGTH=30>"},
                      TextFieldCase{"TextBoxNoLength", Field(K::TextBox, "a", "20", "", "x"),
                                    "<INPUT TYPE=TEXT NAME=\"a\" SIZE=\"20\" VALUE=\"x\">"},
                      TextFieldCase{"TextBoxBlankNumbers", Field(K::TextBox, "a", " ", "  ", ""),
                                    "<INPUT TYPE=TEXT NAME=\"a\">"},
                      TextFieldCase{"TextAreaNoRows", Field(K::TextArea, "n", "", "40", "t"),
                                    "<TEXTAREA NAME=\"n\" COLS=40 WRAP=physical>t</TEXTAREA>"},
                      TextFieldCase{"TextAreaNoColumns", Field(K::TextArea, "n", "5", "", ""),
                                    "<TEXTAREA NAME=\"n\" ROWS=5 WRAP=physical></TEXTAREA>"},
                      TextFieldCase{"PasswordBlankSize", Field(K::Password, "pw", " ", "", ""),
                                    "<INPUT TYPE=\"password\" NAME=\"pw\">"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// What the author types is written as typed: placeholder words, markers and ">" in a value are
// never taken for the template's own.
INSTANTIATE_TEST_SUITE_P(
    TypedValues, TextFieldTable,
    ::testing::Values(
        TextFieldCase{"PlaceholderWordsInName",
                      Field(K::TextBox, "a SIZE EVENTO MAXLENGHT", "1", "2", "NAME VALUE"),
                      "<INPUT TYPE=TEXT NAME=\"a SIZE EVENTO MAXLENGHT\" SIZE=\"1\" "
                      "MAXLENGTH=2 VALUE=\"NAME VALUE\">"},
        TextFieldCase{"TypeWordInHiddenValue", Field(K::Hidden, "TYPE=TEXT", "", "", "TYPE=TEXT"),
                      "<INPUT TYPE=\"hidden\" NAME=\"TYPE=TEXT\" VALUE=\"TYPE=TEXT\">"},
        TextFieldCase{"GreaterThanInTextArea",
                      Field(K::TextArea, "a>b", "2", "3", "x > y", "onFocus", "f(a>b)"),
                      "<TEXTAREA NAME=\"a>b\" ROWS=2 COLS=3 onFocus=\"f(a>b)\" "
                      "WRAP=physical>x > y</TEXTAREA>"},
        TextFieldCase{"PercentKept", Field(K::TextBox, "p%", "50%", "9", "100%"),
                      "<INPUT TYPE=TEXT NAME=\"p%\" SIZE=\"50%\" MAXLENGTH=9 VALUE=\"100%\">"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Expected rule for one kind: the two box labels, which of size, count and text may be edited, and
// how many events are offered, the none entry included.
struct RuleCase {
    TextFieldKind kind;
    const char* sizeLabel;
    const char* countLabel;
    bool sizeEnabled;
    bool countEnabled;
    bool textEnabled;
    qsizetype events;
};

TEST(TextFieldKindRules, LabelsEnablingAndEvents)
{
    // Hidden offers only the none entry and the other kinds offer six. Password disables count and
    // text, which agrees with the password tag rows where both are ignored.
    const RuleCase cases[] = {
        {K::TextBox, "Dimensioni", "Numero di Caratteri", true, true, true, 6},
        {K::TextArea, "Numero Righe", "Numero Colonne", true, true, true, 6},
        {K::Password, "Dimensioni", "Numero di Caratteri", true, false, false, 6},
        {K::Hidden, "Dimensioni", "Numero di Caratteri", false, false, true, 1},
    };
    for (const RuleCase& c : cases) {
        // The kind is cast to int so that a failure shows which row produced it.
        SCOPED_TRACE(static_cast<int>(c.kind));
        const TextFieldKindRule rule = RuleForTextFieldKind(c.kind);
        EXPECT_EQ(rule.sizeLabel, S(c.sizeLabel));
        EXPECT_EQ(rule.countLabel, S(c.countLabel));
        EXPECT_EQ(rule.sizeEnabled, c.sizeEnabled);
        EXPECT_EQ(rule.countEnabled, c.countEnabled);
        EXPECT_EQ(rule.textEnabled, c.textEnabled);
        // Every kind's list starts with the none entry, which is why value(0) is checked for all
        // four.
        const QStringList events = TextFieldEvents(c.kind);
        EXPECT_EQ(events.size(), c.events);
        EXPECT_EQ(events.value(0), S("<nessuno>"));
    }
}

// The text-box list follows the table's order and is a subset of the full event run checked below.
TEST(TextFieldEvents, OfferedInOrderFromTheStringTable)
{
    EXPECT_EQ(TextFieldEvents(K::TextBox),
              (QStringList{S("<nessuno>"), S("onAbort"), S("onBlur"), S("onChange"), S("onFocus"),
                           S("onSelect")}));
}

}  // namespace

#include "core/StringTable.h"

namespace {

// Reads thirteen consecutive entries starting at 2320 and expects these names in this order, so
// reordering or renumbering that run fails here.
TEST(TextFieldEvents, WholeEventTableInTheStrings)
{
    const char* names[] = {"<nessuno>", "onAbort",  "onBlur",  "onChange",    "onClick",
                           "onError",   "onFocus",  "onLoad",  "onMouseOver", "onMouseOut",
                           "onSelect",  "onSubmit", "onUnload"};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(StringTable::text(2320 + i), S(names[i])) << 2320 + i;
}

}  // namespace

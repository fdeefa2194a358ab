/*
 * Table-driven tests pin the exact markup that FormTag, CommandButtonTag and ChoiceButtonTag build
 * from their field structs, and the field enabling and labels that RuleForButtonKind reports for
 * each button kind. Each table is a list of named cases run through gtest value parameters. The
 * lambda closing each instantiation turns a case's name into its test suffix. Expected strings
 * spell out every quote and CRLF, so any change to attribute order, quoting or line ends shows up
 * as a failing case.
 */
#include "forms/FormMarkup.h"

#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

namespace {

// Form tag

struct FormCase {
    // Becomes the test name suffix, so within one table it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    FormTagFields fields;
    const char* expected;
};

class FormTagTable : public ::testing::TestWithParam<FormCase> { };

TEST_P(FormTagTable, Builds)
{
    // Only the whole built string is compared, so each case fixes the attribute order, the quoting
    // and the empty CRLF line between the opening and closing FORM tags.
    EXPECT_EQ(FormTag(GetParam().fields), S(GetParam().expected));
}

// Defaults shows that an empty field set still gets NAME="Form1" and no METHOD or ACTION. A blank
// name is written as given rather than replaced by the default, and percent signs in the name or
// action come out untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormTagTable,
    ::testing::Values(
        FormCase{"Defaults", {}, "<FORM NAME=\"Form1\">\r\n\r\n</FORM>"},
        FormCase{"PostWithAction",
                 {{}, FormMethod::Post, S("cgi-bin/invia")},
                 "<FORM NAME=\"Form1\" METHOD=\"POST\" ACTION=\"cgi-bin/invia\">\r\n\r\n</FORM>"},
        FormCase{"NamedGet",
                 {S("ordine"), FormMethod::Get, {}},
                 "<FORM NAME=\"ordine\" METHOD=\"GET\">\r\n\r\n</FORM>"},
        FormCase{
            "BlankIsAName", {S(" "), FormMethod::None, {}}, "<FORM NAME=\" \">\r\n\r\n</FORM>"},
        FormCase{"PercentInActionKept",
                 {S("f%1"), FormMethod::None, S("cerca?q=50%25")},
                 "<FORM NAME=\"f%1\" ACTION=\"cerca?q=50%25\">\r\n\r\n</FORM>"}),
    [](const auto& tc) { return std::string(tc.param.name); });

// Command button

struct ButtonCase {
    const char* name;
    CommandButtonFields fields;
    const char* expected;
};

class CommandButtonTable : public ::testing::TestWithParam<ButtonCase> { };

TEST_P(CommandButtonTable, Builds)
{
    // Same whole-string comparison as for the form tag, here over every button kind and the
    // optional FORM wrapper.
    EXPECT_EQ(CommandButtonTag(GetParam().fields), S(GetParam().expected));
}

// Fills the aggregate in field order (kind, name, caption, function, wrap) so each case reads as
// one row. Wrap defaults to false, which the cases show gives the bare INPUT with no FORM around
// it.
CommandButtonFields Button(ButtonKind kind, const char* name, const char* caption,
                           const char* function, bool wrap = false)
{
    return {kind, S(name), S(caption), S(function), wrap};
}

// Mail turns the function text into a MailTo location assignment. Submit and Reset drop NAME and
// onClick even when these are given. Blanks around name, caption and function are trimmed, while
// placeholder-like words, markers and percent signs pass through unchanged. With wrap, the input
// sits alone between FORM lines joined by CRLF.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandButtonTable,
    ::testing::Values(
        ButtonCase{
            "Standard", Button(ButtonKind::Standard, "invia", "Invia", "controlla()"),
            "<INPUT TYPE=\"button\" NAME=\"invia\" VALUE=\"Invia\" onClick=\"controlla()\">"},
        ButtonCase{"Mail", Button(ButtonKind::Mail, "invia", "Invia", "info@example.com"),
                   "<INPUT TYPE=\"button\" NAME=\"invia\" VALUE=\"Invia\" "
                   "onClick=\"top.location='MailTo:info@example.com';\">"},
        ButtonCase{"Submit", Button(ButtonKind::Submit, "invia", "Invia", "controlla()"),
                   "<INPUT TYPE=\"submit\" VALUE=\"Invia\">"},
        ButtonCase{"Reset", Button(ButtonKind::Reset, "", "Invia", ""),
                   "<INPUT TYPE=\"reset\" VALUE=\"Invia\">"},
        ButtonCase{"AllEmpty", Button(ButtonKind::Standard, "", "", ""),
                   "<INPUT TYPE=\"button\" NAME=\"\" VALUE=\"\" onClick=\"\">"},
        ButtonCase{"Trimmed", Button(ButtonKind::Standard, " a ", "  B", "f() "),
                   "<INPUT TYPE=\"button\" NAME=\"a\" VALUE=\"B\" onClick=\"f()\">"},
        ButtonCase{"PlaceholderWordsInValuesKept",
                   Button(ButtonKind::Standard, "x VALUE", "Vai FUNZIONE", "g( NAME)"),
                   "<INPUT TYPE=\"button\" NAME=\"x VALUE\" VALUE=\"Vai FUNZIONE\" "
                   "onClick=\"g( NAME)\">"},
        ButtonCase{"PercentKept", Button(ButtonKind::Submit, "", "Sconto 50%", ""),
                   "<INPUT TYPE=\"submit\" VALUE=\"Sconto 50%\">"},
        ButtonCase{"MarkerWordInSubmitCaption", Button(ButtonKind::Submit, "", "%button%", ""),
                   "<INPUT TYPE=\"submit\" VALUE=\"%button%\">"},
        ButtonCase{"InForm", Button(ButtonKind::Reset, "", "Annulla", "", true),
                   "<FORM>\r\n<INPUT TYPE=\"reset\" VALUE=\"Annulla\">\r\n</FORM>"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(ButtonKindRules, LabelsAndEnabling)
{
    // Standard and Mail both enable the name and function fields and differ only in the function
    // label.
    const ButtonKindRule standard = RuleForButtonKind(ButtonKind::Standard);
    EXPECT_TRUE(standard.nameEnabled);
    EXPECT_TRUE(standard.functionEnabled);
    EXPECT_EQ(standard.functionLabel, S("Funzione da eseguire"));
    const ButtonKindRule mail = RuleForButtonKind(ButtonKind::Mail);
    EXPECT_TRUE(mail.nameEnabled);
    EXPECT_TRUE(mail.functionEnabled);
    EXPECT_EQ(mail.functionLabel, S("Indirizzo E-mail"));
    // Submit and Reset disable both fields yet keep the Standard function label.
    for (ButtonKind kind : {ButtonKind::Submit, ButtonKind::Reset}) {
        const ButtonKindRule rule = RuleForButtonKind(kind);
        EXPECT_FALSE(rule.nameEnabled);
        EXPECT_FALSE(rule.functionEnabled);
        EXPECT_EQ(rule.functionLabel, S("Funzione da eseguire"));
    }
}

// Option and check buttons

struct ChoiceCase {
    const char* name;
    ChoiceButtonFields fields;
    const char* expected;
};

class ChoiceButtonTable : public ::testing::TestWithParam<ChoiceCase> { };

TEST_P(ChoiceButtonTable, Builds)
{
    // Checks the radio and checkbox markup, including CHECKED, the label that follows and the FORM
    // wrapper.
    EXPECT_EQ(ChoiceButtonTag(GetParam().fields), S(GetParam().expected));
}

// When set, CHECKED follows VALUE, and the label follows after one space; an empty label adds
// nothing. Name and value are trimmed but the label is not, so " x " yields two spaces before the
// x. Percent signs and markup in any field are kept verbatim.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceButtonTable,
    ::testing::Values(
        ChoiceCase{"RadioChecked",
                   {ChoiceKind::Radio, S("colore"), S("rosso"), S("Rosso"), true, false},
                   "<INPUT TYPE=\"radio\" NAME=\"colore\" VALUE=\"rosso\" CHECKED> Rosso"},
        ChoiceCase{"CheckNoLabel",
                   {ChoiceKind::Check, S("news"), S("si"), {}, false, false},
                   "<INPUT TYPE=\"checkbox\" NAME=\"news\" VALUE=\"si\">"},
        ChoiceCase{"Empty",
                   {ChoiceKind::Check, {}, {}, {}, false, false},
                   "<INPUT TYPE=\"checkbox\" NAME=\"\" VALUE=\"\">"},
        ChoiceCase{"TrimmedNameAndValue",
                   {ChoiceKind::Radio, S(" a "), S(" 1 "), S(" x "), false, false},
                   "<INPUT TYPE=\"radio\" NAME=\"a\" VALUE=\"1\">  x "},
        ChoiceCase{"TypedKeptVerbatim",
                   {ChoiceKind::Check, S("p%"), S("100%"), S("Sconto 10% <b>"), false, false},
                   "<INPUT TYPE=\"checkbox\" NAME=\"p%\" VALUE=\"100%\"> Sconto 10% <b>"},
        ChoiceCase{"InForm",
                   {ChoiceKind::Radio, S("a"), S("1"), S("Uno"), false, true},
                   "<FORM>\r\n<INPUT TYPE=\"radio\" NAME=\"a\" VALUE=\"1\"> Uno\r\n</FORM>"}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace

/*
 * Checks that tags already on a page are read back into dialog fields. TokenizeTag splits a tag, a
 * Rewritten...Tag function rebuilds the dialog's own tag from what it reads, and MergeTag combines
 * the original tag with the rebuilt one. Further tables check which of three predicates claims an
 * INPUT or TEXTAREA by its TYPE, and what SelectOptionsOf reads from the content of a SELECT.
 */
#include "core/TagMerge.h"
#include "forms/FormMarkup.h"
#include "forms/SelectListMarkup.h"
#include "forms/TextFieldMarkup.h"
#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

namespace {

// A tag of the page read back into its dialog's fields: they build the dialog's tag with the
// same values, and OK with nothing changed gives the original bytes.
struct ReadCase {
    const char* tag;
    // A plain function pointer, so a case names a rewrite function directly. The text-field
    // rewrite is passed through the textField wrapper below.
    QString (*rewrite)(const TagTokens&);
    const char* built;  // the dialog's own tag from the fields read
};

class Reading : public ::testing::TestWithParam<ReadCase> { };

TEST_P(Reading, FieldsBuildTheSameValues)
{
    const ReadCase& c = GetParam();
    const TagTokens tag = TokenizeTag(S(c.tag));
    // The rebuilt tag must match the dialog's own output for the same values, not the original
    // spelling.
    const QString built = c.rewrite(tag);
    EXPECT_EQ(built, S(c.built));
    // Passing the rebuilt tag as both of MergeTag's later arguments stands for OK pressed with
    // nothing changed. The result must equal the original byte for byte, lowercase names and
    // unquoted values included.
    EXPECT_EQ(MergeTag(S(c.tag), built, built), S(c.tag));
}

QString textField(const TagTokens& tag)
{
    return RewrittenTextFieldTag(tag);
}

// The rebuilt tags quote and capitalise what the dialogs write, yet some attributes keep their own
// form. In the text field case TYPE=TEXT and MAXLENGTH=40 stay unquoted, and the TEXTAREA gains
// WRAP=physical.
INSTANTIATE_TEST_SUITE_P(
    Tags, Reading,
    ::testing::Values(
        ReadCase{"<form name=f1 method=post action=\"/cgi-bin/x\">", RewrittenFormTag,
                 "<FORM NAME=\"f1\" METHOD=\"POST\" ACTION=\"/cgi-bin/x\">"},
        ReadCase{"<INPUT TYPE=button NAME=b VALUE=Vai onClick=\"go()\">", RewrittenCommandButtonTag,
                 "<INPUT TYPE=\"button\" NAME=\"b\" VALUE=\"Vai\" onClick=\"go()\">"},
        ReadCase{"<INPUT TYPE=button NAME=m VALUE=Scrivi "
                 "onClick=\"top.location='MailTo:a@example.com';\">",
                 RewrittenCommandButtonTag,
                 "<INPUT TYPE=\"button\" NAME=\"m\" VALUE=\"Scrivi\" "
                 "onClick=\"top.location='MailTo:a@example.com';\">"},
        ReadCase{"<input type=submit value=Invia>", RewrittenCommandButtonTag,
                 "<INPUT TYPE=\"submit\" VALUE=\"Invia\">"},
        ReadCase{"<input type=checkbox name=c value=1 checked>", RewrittenChoiceButtonTag,
                 "<INPUT TYPE=\"checkbox\" NAME=\"c\" VALUE=\"1\" CHECKED>"},
        ReadCase{"<input type=password name=p size=8>", textField,
                 "<INPUT TYPE=\"password\" NAME=\"p\" SIZE=\"8\">"},
        ReadCase{"<INPUT NAME=t SIZE=20 MAXLENGTH=40 VALUE=\"ciao\" onBlur=\"f()\">", textField,
                 "<INPUT TYPE=TEXT NAME=\"t\" SIZE=\"20\" MAXLENGTH=40 VALUE=\"ciao\" "
                 "onBlur=\"f()\">"},
        ReadCase{"<TEXTAREA NAME=n ROWS=4 COLS=30>", textField,
                 "<TEXTAREA NAME=\"n\" ROWS=4 COLS=30 WRAP=physical>"}));

// Which dialog an INPUT goes to, by its TYPE; an image or file field has none.
struct InputCase {
    const char* tag;
    bool command;
    bool choice;
    bool textField;
};

class InputKinds : public ::testing::TestWithParam<InputCase> { };

// In every case at most one predicate claims the tag. An INPUT with no TYPE and a hidden INPUT
// count as text fields, while image, file and BUTTON elements are claimed by none.
TEST_P(InputKinds, ByType)
{
    const InputCase& c = GetParam();
    const TagTokens tag = TokenizeTag(S(c.tag));
    EXPECT_EQ(IsCommandButtonTag(tag), c.command);
    EXPECT_EQ(IsChoiceButtonTag(tag), c.choice);
    EXPECT_EQ(IsTextFieldTag(tag), c.textField);
}

INSTANTIATE_TEST_SUITE_P(Tags, InputKinds,
                         ::testing::Values(InputCase{"<input type=RESET>", true, false, false},
                                           InputCase{"<INPUT TYPE=radio>", false, true, false},
                                           InputCase{"<INPUT NAME=x>", false, false, true},
                                           InputCase{"<INPUT TYPE=hidden>", false, false, true},
                                           InputCase{"<textarea>", false, false, true},
                                           InputCase{"<INPUT TYPE=image SRC=a.gif>", false, false,
                                                     false},
                                           InputCase{"<INPUT TYPE=file>", false, false, false},
                                           InputCase{"<BUTTON TYPE=submit>", false, false, false}));

// Plain is whether SelectOptionsOf returns a value at all. Position is the selected option's index
// as text, or "-" when none is selected.
struct OptionsCase {
    const char* content;
    bool plain;
    const char* texts;  // joined by "|"
    bool withValues;
    const char* position;
};

class SelectOptionsRead : public ::testing::TestWithParam<OptionsCase> { };

TEST_P(SelectOptionsRead, TextsValuesAndPosition)
{
    const OptionsCase& c = GetParam();
    const std::optional<SelectOptions> o = SelectOptionsOf(S(c.content));
    // The ASSERT stops a case whose presence differs; the early return then ends the cases where
    // no value is expected, so the dereferences below only run on a returned value.
    ASSERT_EQ(o.has_value(), c.plain);
    if (!o)
        return;
    EXPECT_EQ(o->entries.texts().join(u'|'), S(c.texts));
    EXPECT_EQ(o->withValues, c.withValues);
    EXPECT_EQ(o->position, S(c.position));
}

// The first list marks its second option SELECTED, so position reads "1", which makes it
// zero-based; VALUE is found in either quoting and a closing OPTION tag is ignored. With no
// SELECTED the position is "-". Content with an OPTGROUP, or with text before the first OPTION, is
// not read.
INSTANTIATE_TEST_SUITE_P(
    Lists, SelectOptionsRead,
    ::testing::Values(
        OptionsCase{"\r\n<option value=a>Uno\r\n<OPTION VALUE='b' SELECTED>Due</OPTION>\r\n", true,
                    "Uno|Due", true, "1"},
        OptionsCase{"<option>Uno<option>Due", true, "Uno|Due", false, "-"},
        OptionsCase{"<OPTGROUP LABEL=x><OPTION>Uno</OPTGROUP>", false, "", false, ""},
        OptionsCase{"testo<OPTION>Uno", false, "", false, ""}));

}  // namespace

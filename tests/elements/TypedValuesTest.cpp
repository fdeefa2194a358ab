/*
 * Builds markup through each element and form builder, using values that hold double quotes or are
 * empty or blank, and checks that the built text contains an expected fragment and, where one is
 * given, lacks a forbidden one. Each BuiltCase is built once, when its suite is instantiated, so
 * the single parameterised test only searches text. The two suites separate quote escaping from
 * attributes that are left out. A further test checks that unusable row and column counts give the
 * same table as the defaults.
 */
#include "elements/FramesetLines.h"
#include "elements/ImageMarkup.h"
#include "elements/LinkMarkup.h"
#include "elements/RuleMarkup.h"
#include "elements/TableMarkup.h"
#include "forms/FormMarkup.h"
#include "forms/SelectListMarkup.h"
#include "forms/TextFieldMarkup.h"
#include "style/FontTagMarkup.h"
#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

// What the author types, across the element and form builders: a double quote inside a quoted
// value is written as "&quot;", and an attribute left empty is left out.

namespace {

// One row of a suite. The name becomes the gtest case name through the lambda passed to each
// INSTANTIATE call, so within a suite it must be unique and made only of letters, digits and
// underscores.
struct BuiltCase {
    const char* name;
    QString built;
    const char* contains;  // must be in the built text
    const char* absent;    // must not be in it ("" for no check)
};

// The fixture holds no state, and every check is in GiveWholeAttributes.
class TypedValues : public ::testing::TestWithParam<BuiltCase> { };

TEST_P(TypedValues, GiveWholeAttributes)
{
    const BuiltCase& c = GetParam();
    // When a fragment is missing, the streamed text prints the whole built markup, so a failure
    // shows where the attribute went.
    EXPECT_TRUE(c.built.contains(S(c.contains))) << c.built.toStdString();
    // A zero first character, which is what the "" literal gives, skips the negative check;
    // RuleColourCarriesItsOwnQuotes uses a non-empty one to prove that no &quot; appears.
    if (*c.absent) {
        EXPECT_FALSE(c.built.contains(S(c.absent))) << c.built.toStdString();
    }
}

// The source is fixed to foto.gif. The distances default to "0", so the distance cases can pass ""
// or " " and see HSPACE or VSPACE dropped.
ImageFields image(const char* alt, TextFlow textFlow = TextFlow::None, const char* h = "0",
                  const char* v = "0")
{
    ImageFields f;
    f.source = S("foto.gif");
    f.alt = S(alt);
    f.textFlow = textFlow;
    f.horizontalSpace = S(h);
    f.verticalSpace = S(v);
    return f;
}

// The same text fills both the link and the anchor. The frame defaults to empty, which
// LinkEmptyFrameLeftOut relies on to show that a Named target with no frame name gives no TARGET.
LinkFields link(LinkKind kind, const char* text, LinkTarget target = LinkTarget::Default,
                const char* frame = "")
{
    LinkFields f;
    f.kind = kind;
    f.link = S(text);
    f.anchor = S(text);
    f.target = target;
    f.frame = S(frame);
    return f;
}

// One selected combo-box entry whose value and text both hold quotes. The expected output escapes
// only the VALUE, while the option text keeps its raw quotes because it is content.
QString selectList()
{
    SelectListEntries entries;
    entries.add(S("a\"b"), S("voce \"uno\""), true);
    SelectListFields f;
    f.comboBox = true;
    f.name = S("lista");
    return SelectListText(f, entries);
}

// Attribute values show an inner quote as &quot;, while element content (link text, caption,
// choice label, option text) keeps raw quotes. A rule colour typed with its own surrounding quotes
// is written as given, with no &quot;, yet a font face with quotes is escaped:
// FACE="&quot;Arial&quot;".
INSTANTIATE_TEST_SUITE_P(
    Quotes, TypedValues,
    ::testing::Values(
        BuiltCase{"ImageAlt", ImageTag(image("Una \"bella\" foto")),
                  "ALT=\"Una &quot;bella&quot; foto\">", ""},
        BuiltCase{"LinkAddress", LinkTag(link(LinkKind::Http, "a\"b"), S("x \"y\"")),
                  "<A HREF=\"http://a&quot;b\">x \"y\"</A>", ""},
        BuiltCase{"LinkFrame",
                  LinkTag(link(LinkKind::LocalDocument, "a.htm", LinkTarget::Named, "f\"g"), {}),
                  "TARGET=\"f&quot;g\">", ""},
        BuiltCase{"Anchor", AnchorTag(S("in \"cima\"")), "<A NAME=\"in &quot;cima&quot;\">", ""},
        BuiltCase{"TableBackground",
                  TableText({.imageOn = true, .imagePath = S("a\"b.gif"), .fullPath = true}),
                  "BACKGROUND=\"a&quot;b.gif\">", ""},
        BuiltCase{"TableCaptionIsContent", TableText({.captionOn = true, .caption = S("\"T\"")}),
                  "<CAPTION>\"T\"</CAPTION>", ""},
        BuiltCase{"RuleColourCarriesItsOwnQuotes", RuleTag({.color = S("\"#FF0000\"")}),
                  "COLOR=\"#FF0000\">", "&quot;"},
        BuiltCase{"FrameName", FrameLine({.name = S("a\"b"), .document = S("m.htm")}),
                  "NAME=\"a&quot;b\" SRC=\"m.htm\"", ""},
        BuiltCase{"FontFace", FontOpeningTag({.fonts = S("\"Arial\"")}),
                  "FACE=\"&quot;Arial&quot;\"", ""},
        BuiltCase{"FormAction", FormTag({.name = S("f"), .action = S("a\"b.cgi")}),
                  "ACTION=\"a&quot;b.cgi\">", ""},
        BuiltCase{"CommandButtonCaption",
                  CommandButtonTag({.name = S("b"), .caption = S("Vai \"ora\"")}),
                  "VALUE=\"Vai &quot;ora&quot;\"", ""},
        BuiltCase{"ChoiceButtonValueAndLabel",
                  ChoiceButtonTag({.name = S("c"), .value = S("1\""), .label = S("\"Uno\"")}),
                  "VALUE=\"1&quot;\"> \"Uno\"", ""},
        BuiltCase{"TextFieldValue", TextFieldTag({.name = S("t"), .text = S("di \"tutto\"")}),
                  "VALUE=\"di &quot;tutto&quot;\"", ""},
        BuiltCase{"SelectOptionValueAndText", selectList(),
                  "<OPTION VALUE=\"a&quot;b\" SELECTED>voce \"uno\"", ""}),
    [](const auto& param) { return std::string(param.param.name); });

// Each fragment pins the builder's exact spacing, such as the two blanks after TABLE where a
// left-out attribute would have been. A background path that is only a folder is dropped, and the
// fragment ending in ">\r\n" proves that nothing follows COLS=1.
INSTANTIATE_TEST_SUITE_P(
    EmptyValues, TypedValues,
    ::testing::Values(
        BuiltCase{"TableBorderLeftOut", TableText({.bordersOn = true}),
                  "<TABLE  CELLSPACING=1 CELLPADDING=1 COLS=1>", "BORDER"},
        BuiltCase{"TableWidthLeftOut", TableText({.widthOn = true, .width = S(" ")}),
                  "<TABLE  COLS=1>", "WIDTH"},
        BuiltCase{"TableHeightAloneAfterAnEmptyWidth",
                  TableText({.widthOn = true, .heightOn = true, .height = S("50")}),
                  "<TABLE  COLS=1 HEIGHT=\"50%\" >", "WIDTH"},
        BuiltCase{"TableCellWidthLeftOut", TableText({.cellWidthOn = true}), "<TD >", "WIDTH"},
        BuiltCase{"TableBackgroundLeftOut",
                  TableText({.colorOn = true, .imageOn = true, .imagePath = S("C:\\img\\")}),
                  "<TABLE  COLS=1>\r\n", ""},
        BuiltCase{"ImageDistancesLeftOut", ImageTag(image("", TextFlow::Left, "", " ")),
                  "SRC=\"foto.gif\" ALIGN=LEFT BORDER=", "SPACE"},
        BuiltCase{"ImageOneDistance", ImageTag(image("", TextFlow::Right, "", "4")),
                  "ALIGN=RIGHT VSPACE=4 BORDER=", "HSPACE"},
        BuiltCase{"RuleBlankColourLeftOut", RuleTag({.color = S("  ")}), "WIDTH=\"1%\">", "COLOR"},
        BuiltCase{"LinkEmptyFrameLeftOut",
                  LinkTag(link(LinkKind::Http, "example.org", LinkTarget::Named), S("s")),
                  "<A HREF=\"http://example.org\">s</A>", "TARGET"}),
    [](const auto& param) { return std::string(param.param.name); });

// A count that reads 0 or less gives one row or column, as leaving its field does: never a
// table without rows or a "COLS=0".
TEST(TableCounts, ZeroAndNegativeReadAsOne)
{
    // The reference output, built with every field at its default; each unusable count must
    // reproduce it byte for byte.
    const QString one = TableText({});
    // Zero, negative, empty and non-numeric text all take the one-row or one-column path. For
    // example, rows "-3" gives the same text as an untouched rows field.
    for (const char* count : {"0", "-3", "", "x"}) {
        // The streamed count names the value that failed.
        EXPECT_EQ(TableText({.rows = S(count)}), one) << count;
        EXPECT_EQ(TableText({.columns = S(count)}), one) << count;
    }
}

}  // namespace

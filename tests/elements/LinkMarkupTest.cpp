/*
 * Checks the link markup helpers without any dialog. LinkTag turns the dialog's fields and the
 * selected text into an A element, AnchorChoiceFor decides what the anchor box shows and lists,
 * and AnchorTag writes a named anchor. One table crosses every link kind with every target using
 * one-letter values, so each part of a tag can be traced to the field it came from. A second table
 * covers typed values with percents, blanks, backslashes and empty fields.
 */
#include "elements/LinkMarkup.h"
#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

namespace {

// L, N, F and T of every case; the selection is "S".
LinkFields Fields(LinkKind kind, LinkTarget target)
{
    // Every field is filled, so the expected tags show which fields each kind reads. Http, Ftp and
    // LocalDocument read link; Anchor reads anchor; JavaScript reads function and link; frame
    // appears only with the Named target.
    LinkFields f;
    f.kind = kind;
    f.link = S("L");
    f.anchor = S("N");
    f.function = S("F");
    f.target = target;
    f.frame = S("T");
    return f;
}

struct KindTargetCase {
    const char* name;
    LinkKind kind;
    LinkTarget target;
    const char* expected;
};

class LinkTagTable : public ::testing::TestWithParam<KindTargetCase> { };

TEST_P(LinkTagTable, EveryKindWithEveryTarget)
{
    const KindTargetCase& c = GetParam();
    // The selection "S" becomes the element's content unchanged.
    EXPECT_EQ(LinkTag(Fields(c.kind, c.target), S("S")), S(c.expected));
}

using K = LinkKind;
using T = LinkTarget;

// Default writes no TARGET, MainWindow writes TARGET="_Top", and Named writes the frame. Http and
// Ftp prefix their scheme, LocalDocument writes the link bare, Anchor prefixes #, and JavaScript
// wraps the link as F('L');.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkTagTable,
    ::testing::Values(
        KindTargetCase{"Http", K::Http, T::Default, "<A HREF=\"http://L\">S</A>"},
        KindTargetCase{"HttpTop", K::Http, T::MainWindow,
                       "<A HREF=\"http://L\" TARGET=\"_Top\">S</A>"},
        KindTargetCase{"HttpNamed", K::Http, T::Named, "<A HREF=\"http://L\" TARGET=\"T\">S</A>"},
        KindTargetCase{"Ftp", K::Ftp, T::Default, "<A HREF=\"ftp://L\">S</A>"},
        KindTargetCase{"FtpTop", K::Ftp, T::MainWindow,
                       "<A HREF=\"ftp://L\" TARGET=\"_Top\">S</A>"},
        KindTargetCase{"FtpNamed", K::Ftp, T::Named, "<A HREF=\"ftp://L\" TARGET=\"T\">S</A>"},
        KindTargetCase{"Anchor", K::Anchor, T::Default, "<A HREF=\"#N\">S</A>"},
        KindTargetCase{"AnchorTop", K::Anchor, T::MainWindow,
                       "<A HREF=\"#N\" TARGET=\"_Top\">S</A>"},
        KindTargetCase{"AnchorNamed", K::Anchor, T::Named, "<A HREF=\"#N\" TARGET=\"T\">S</A>"},
        KindTargetCase{"Local", K::LocalDocument, T::Default, "<A HREF=\"L\">S</A>"},
        KindTargetCase{"LocalTop", K::LocalDocument, T::MainWindow,
                       "<A HREF=\"L\" TARGET=\"_Top\">S</A>"},
        KindTargetCase{"LocalNamed", K::LocalDocument, T::Named,
                       "<A HREF=\"L\" TARGET=\"T\">S</A>"},
        KindTargetCase{"Js", K::JavaScript, T::Default, "<A HREF=\"javascript:F('L');\">S</A>"},
        KindTargetCase{"JsTop", K::JavaScript, T::MainWindow,
                       "<A HREF=\"javascript:F('L');\" TARGET=\"_Top\">S</A>"},
        KindTargetCase{"JsNamed", K::JavaScript, T::Named,
                       "<A HREF=\"javascript:F('L');\" TARGET=\"T\">S</A>"}),
    [](const auto& param) { return std::string(param.param.name); });

LinkFields Typed(LinkKind kind, const char* link, const char* anchor = "",
                 const char* function = "", LinkTarget target = LinkTarget::Default,
                 const char* frame = "")
{
    // Brace initialisation follows LinkFields' member order: kind, link, anchor, function, target,
    // frame. Reordering those string members would still compile, but would swap the typed values.
    return {kind, S(link), S(anchor), S(function), target, S(frame)};
}

struct TypedCase {
    const char* name;
    LinkFields fields;
    const char* selection;
    const char* expected;
};

class LinkTagTypedTable : public ::testing::TestWithParam<TypedCase> { };

TEST_P(LinkTagTypedTable, KeepsWhatWasTyped)
{
    const TypedCase& c = GetParam();
    EXPECT_EQ(LinkTag(c.fields, S(c.selection)), S(c.expected));
}

// Nothing is escaped or encoded, so percents and backslashes pass through. Blanks are kept, except
// that JavaScript trims its link and function. An empty address or an empty selection still gives
// the whole element.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkTagTypedTable,
    ::testing::Values(
        TypedCase{"PercentInUrlKept", Typed(K::Http, "a%20b"), "S",
                  "<A HREF=\"http://a%20b\">S</A>"},
        TypedCase{"PercentInFrameKept", Typed(K::LocalDocument, "p.htm", "", "", T::Named, "f%"),
                  "S", "<A HREF=\"p.htm\" TARGET=\"f%\">S</A>"},
        TypedCase{"PercentInSelectionKept", Typed(K::Anchor, "", "x"), "50%",
                  "<A HREF=\"#x\">50%</A>"},
        TypedCase{"EmptyAddress", Typed(K::Http, ""), "S", "<A HREF=\"http://\">S</A>"},
        TypedCase{"NothingSelected", Typed(K::Ftp, "ftp.example.org"), "",
                  "<A HREF=\"ftp://ftp.example.org\"></A>"},
        TypedCase{"BlanksKeptOutsideJavaScript", Typed(K::Http, " www.example.com "), "S",
                  "<A HREF=\"http:// www.example.com \">S</A>"},
        TypedCase{"BlanksKeptInFrame", Typed(K::Http, "a", "", "", T::Named, " f "), "S",
                  "<A HREF=\"http://a\" TARGET=\" f \">S</A>"},
        TypedCase{"JavaScriptFieldsTrimmed", Typed(K::JavaScript, "  doc.htm ", "", " apri  "), "S",
                  "<A HREF=\"javascript:apri('doc.htm');\">S</A>"},
        TypedCase{"AnchorBoxWithoutNames", Typed(K::Anchor, "", "0"), "S", "<A HREF=\"#0\">S</A>"},
        TypedCase{"BrowsedPathKeptWithBackslashes", Typed(K::LocalDocument, "C:\\Web\\a b.htm"),
                  "S", "<A HREF=\"C:\\Web\\a b.htm\">S</A>"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AnchorChoiceFor, FirstNameShownAndEveryNameListed)
{
    // Duplicates stay in the entries, in the given order, and the shown text is the first name.
    const AnchorChoice choice = AnchorChoiceFor({S("b"), S("a"), S("b")});
    EXPECT_TRUE(choice.setText);
    EXPECT_EQ(choice.text, S("b"));
    EXPECT_EQ(choice.entries, (QStringList{S("b"), S("a"), S("b")}));
}

TEST(AnchorChoiceFor, NoNamesKeepsTheTextAndOffersNothing)
{
    // With no names, setText is false, so the box keeps whatever it showed, and nothing is
    // offered.
    const AnchorChoice choice = AnchorChoiceFor({});
    EXPECT_FALSE(choice.setText);
    EXPECT_EQ(choice.entries, QStringList());
}

TEST(AnchorTag, NamedAnchorOrNothing)
{
    // The name is written as given, blanks and percent included; an empty name gives an empty
    // string, so nothing is inserted.
    EXPECT_EQ(AnchorTag(S("capitolo1")), S("<A NAME=\"capitolo1\"></A>"));
    EXPECT_EQ(AnchorTag(S(" 100% ")), S("<A NAME=\" 100% \"></A>"));
    EXPECT_EQ(AnchorTag(QString()), QString());
}

}  // namespace

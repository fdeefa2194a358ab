/*
 * Checks the HtmlSchema lookups against fixed facts for each doctype: which elements exist, which
 * attributes an element takes, the allowed values, the boolean attributes, the named character
 * entities, and how DoctypeOfPage picks a doctype from the top of a page. Lookups are made with
 * names in mixed case. The tests therefore also pin down that element and attribute names match
 * regardless of case, while attribute lists come back upper-case.
 */
#include "support/QStringPrint.h"
#include "support/TextLiterals.h"
#include "tagedit/HtmlSchema.h"

#include <gtest/gtest.h>

namespace {

using D = HtmlDoctype;

// Facts of the W3C DTDs and the HTML data file, as the compiled table must have them.
TEST(HtmlSchema, TheTableHoldsWhatTheDtdsDeclare)
{
    // The three 4.01 doctypes share the table attributes and the INPUT type list. Only Frameset
    // knows FRAME, so SCROLLING has values there and an empty list everywhere else.
    for (D d : {D::Strict, D::Transitional, D::Frameset}) {
        const QStringList table = HtmlSchema::attributes(d, u"table");
        EXPECT_TRUE(table.contains(S("BORDER"))) << int(d);
        EXPECT_TRUE(table.contains(S("CELLPADDING"))) << int(d);
        // The element and attribute are given as "INPUT" and "type" here but as "table" above, so
        // the lookup must ignore case; the values keep the order and case the table declares them
        // in.
        EXPECT_EQ(HtmlSchema::values(d, u"INPUT", u"type"),
                  (QStringList{"TEXT", "PASSWORD", "CHECKBOX", "RADIO", "SUBMIT", "RESET", "FILE",
                               "HIDDEN", "IMAGE", "BUTTON"}));
        EXPECT_EQ(HtmlSchema::values(d, u"frame", u"SCROLLING").isEmpty(), d != D::Frameset);
    }
    // FONT is absent only from Strict, and FRAMESET is present only in Frameset; mixed-case names
    // must still match.
    EXPECT_FALSE(HtmlSchema::hasElement(D::Strict, u"FONT"));
    EXPECT_TRUE(HtmlSchema::hasElement(D::Transitional, u"font"));
    EXPECT_TRUE(HtmlSchema::hasElement(D::Frameset, u"FONT"));
    EXPECT_FALSE(HtmlSchema::hasElement(D::Strict, u"FRAMESET"));
    EXPECT_FALSE(HtmlSchema::hasElement(D::Transitional, u"FRAMESET"));
    EXPECT_TRUE(HtmlSchema::hasElement(D::Frameset, u"FRAMESET"));
    // Strict leaves the presentation attributes out.
    EXPECT_FALSE(HtmlSchema::attributes(D::Strict, u"TABLE").contains(S("BGCOLOR")));
    // An attribute that Strict leaves out yields an empty list rather than an error.
    EXPECT_EQ(HtmlSchema::values(D::Transitional, u"TABLE", u"ALIGN"),
              (QStringList{"left", "center", "right"}));
    EXPECT_EQ(HtmlSchema::values(D::Strict, u"TABLE", u"ALIGN"), QStringList());
    EXPECT_EQ(HtmlSchema::values(D::Transitional, u"FORM", u"METHOD"),
              (QStringList{"GET", "POST"}));
    // HREF takes free text, so it has no value list even though the attribute exists.
    EXPECT_TRUE(HtmlSchema::values(D::Transitional, u"A", u"HREF").isEmpty());
    EXPECT_TRUE(HtmlSchema::isBoolean(D::Transitional, u"INPUT", u"CHECKED"));
    EXPECT_FALSE(HtmlSchema::isBoolean(D::Transitional, u"INPUT", u"TYPE"));
    // The count pins the whole Strict element set: any element added to the table or lost from it
    // changes the number.
    EXPECT_EQ(HtmlSchema::elements(D::Strict).size(), 77);
    // An unknown element gives an empty attribute list instead of failing.
    EXPECT_TRUE(HtmlSchema::attributes(D::Transitional, u"NOSUCH").isEmpty());
}

// Html5 is a table of its own: FONT is gone, new elements and input types appear, and global
// attributes such as CLASS and HIDDEN are offered on every element.
TEST(HtmlSchema, CurrentHtmlHasItsOwnElementsAndGlobalAttributes)
{
    EXPECT_TRUE(HtmlSchema::hasElement(D::Html5, u"article"));
    EXPECT_FALSE(HtmlSchema::hasElement(D::Html5, u"FONT"));
    EXPECT_TRUE(HtmlSchema::values(D::Html5, u"input", u"type").contains(S("email")));
    EXPECT_TRUE(HtmlSchema::isBoolean(D::Html5, u"input", u"checked"));
    const QStringList div = HtmlSchema::attributes(D::Html5, u"div");
    EXPECT_TRUE(div.contains(S("CLASS")));
    EXPECT_TRUE(div.contains(S("HIDDEN")));
    // dir lists its three keywords in lower case, in this order.
    EXPECT_EQ(HtmlSchema::values(D::Html5, u"p", u"dir"), (QStringList{"ltr", "rtl", "auto"}));
    // An element of the author's own takes the global attributes.
    EXPECT_TRUE(HtmlSchema::attributes(D::Html5, u"my-widget").contains(S("CLASS")));
}

TEST(HtmlSchema, EntitiesComeFromTheDtdSets)
{
    // Entity names are case-sensitive: egrave and Egrave give different characters. An unknown
    // name yields nullopt, not a zero character.
    EXPECT_EQ(HtmlSchema::entity(u"egrave"), char32_t(0xE8));
    EXPECT_EQ(HtmlSchema::entity(u"Egrave"), char32_t(0xC8));
    EXPECT_EQ(HtmlSchema::entity(u"euro"), char32_t(0x20AC));
    EXPECT_EQ(HtmlSchema::entity(u"amp"), char32_t(0x26));
    EXPECT_EQ(HtmlSchema::entity(u"nosuch"), std::nullopt);
    // The sets together hold 252 entries, and the list begins with Aacute.
    EXPECT_EQ(HtmlSchema::entities().size(), 252);
    EXPECT_EQ(HtmlSchema::entities().first().name, S("Aacute"));
}

TEST(HtmlSchema, DoctypeOfThePage)
{
    // No declaration at all falls back to Transitional, and so does HTML 3.2. A 4.0 identifier
    // without a variant word reads as Strict, as does the XHTML 1.0 Strict one. Lower case, a
    // comment before the declaration, or bytes before it do not hide it. Both the bare form and
    // the SYSTEM legacy-compat form mean Html5.
    const std::pair<const char*, D> cases[] = {
        {"", D::Transitional},
        {"<HTML><BODY>", D::Transitional},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"\r\n"
         "  \"http://www.w3.org/TR/html4/strict.dtd\">",
         D::Strict},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">", D::Strict},
        {"\xEF\xBB\xBF<!doctype html public \"-//W3C//DTD HTML 4.01 Transitional//EN\">",
         D::Transitional},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">", D::Frameset},
        {"<!-- prima --> <!DOCTYPE html>\n<html lang=\"it\">", D::Html5},
        {"<!DOCTYPE html SYSTEM \"about:legacy-compat\">", D::Html5},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">", D::Transitional},
        {"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\">", D::Strict},
    };
    // The page top is streamed after a failure so the report names the failing case. The last
    // check pads the page with DoctypeReach spaces, which puts the declaration just past the
    // scanned stretch, so the default comes back.
    for (const auto& [top, doctype] : cases)
        EXPECT_EQ(DoctypeOfPage(S(top)), doctype) << top;
    // Only the top of the page counts.
    EXPECT_EQ(DoctypeOfPage(QString(DoctypeReach, u' ') + S("<!DOCTYPE html>")), D::Transitional);
}

}  // namespace

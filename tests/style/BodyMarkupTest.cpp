/*
 * Tests the body markup functions without the dialog. BodyTag builds the tag text from BodyFields.
 * ReadBodyColors takes the four colours from an existing upper-case tag and falls back to the
 * defaults for any that are missing. RewriteBody puts a new tag after </HEAD> and a </BODY> before
 * </HTML>, and removes any old complete tags.
 */
#include "support/QStringPrint.h"
#include "style/BodyMarkup.h"
#include "style/DocInitMarkup.h"

#include <gtest/gtest.h>

namespace {

// Fields with all four colours written at their default text plus the given background. The cases
// copy and change this to get the other variants.
BodyFields allFour(const QString& background)
{
    BodyFields f;
    f.write = {true, true, true, true};
    for (int i = 0; i < BodyColor::Count; ++i)
        f.colorText[i] = DefaultBodyColor(i).text;
    f.background = background;
    return f;
}

TEST(BodyTag, Examples)
{
    struct Case {
        const char* name;
        BodyFields fields;
        QString tag;
    };
    // defaults writes only the page colour. fullPath keeps the whole path, and asTyped also keeps
    // its case. relative has a folder that is dropped when fullPath is off. none writes no
    // attribute.
    BodyFields defaults = allFour({});
    defaults.write = {true, false, false, false};
    BodyFields fullPath = allFour(QStringLiteral("C:\\Web\\Sfondo.GIF"));
    fullPath.fullPath = true;
    BodyFields asTyped = fullPath;
    asTyped.lowerCase = false;
    BodyFields relative = defaults;
    relative.background = QStringLiteral("immagini\\Logo.JPG");
    BodyFields none = defaults;
    none.write = {false, false, false, false};

    const Case cases[] = {
        {"defaults", defaults, QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\">")},
        {"all four", allFour(QStringLiteral("C:\\Web\\Sfondo.GIF")),
         QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#3A59FF\" "
                        "VLINK=\"#EA1BB6\" BACKGROUND=\"sfondo.gif\">")},
        {"full path", fullPath,
         QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#3A59FF\" "
                        "VLINK=\"#EA1BB6\" BACKGROUND=\"c:\\web\\sfondo.gif\">")},
        {"as typed", asTyped,
         QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#3A59FF\" "
                        "VLINK=\"#EA1BB6\" BACKGROUND=\"C:\\Web\\Sfondo.GIF\">")},
        {"typed relative", relative,
         QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" BACKGROUND=\"logo.jpg\">")},
        {"nothing ticked", none, QStringLiteral("<BODY>")},
    };
    // Every tag is followed by two CR LF pairs, which the RewriteBody tests count among the blank
    // lines.
    for (const Case& c : cases)
        EXPECT_EQ(BodyTag(c.fields), c.tag + QStringLiteral("\r\n\r\n")) << c.name;
}

// The text of each default, quotes included, is what ColorText gives for its components.
TEST(BodyColors, DefaultsAgreeBetweenTextAndComponents)
{
    for (int i = 0; i < BodyColor::Count; ++i) {
        const BodyColorValue v = DefaultBodyColor(i);
        EXPECT_EQ(ColorText(v.components), v.text) << i;
    }
    EXPECT_EQ(DefaultBodyColor(BodyColor::Visited).text, QStringLiteral("\"#EA1BB6\""));
}

// Only the BODY tag is read. The META content mentions LINK and TEXT, but outside the tag, and "
// LINK" with its leading space does not match inside VLINK. A colour that is not found keeps its
// default text, and the lower-case Visited value is kept as written.
TEST(BodyColors, ReadFromTheBodyTag)
{
    const QString doc = QStringLiteral(
        "<HTML><HEAD><META NAME=\"description\" CONTENT=\"I LINK e i TEXT utili\"></HEAD>\r\n"
        "<BODY BGCOLOR=\"#C0C0C0\" TEXT=\"#000080\" VLINK=\"#ff0000\">\r\n</BODY></HTML>");
    const auto colors = ReadBodyColors(doc);
    EXPECT_TRUE(colors[BodyColor::Page].found);
    EXPECT_EQ(colors[BodyColor::Page].value.text, QStringLiteral("\"#C0C0C0\""));
    EXPECT_EQ(colors[BodyColor::Page].value.components, (ColorComponents{192, 192, 192}));
    EXPECT_TRUE(colors[BodyColor::Text].found);
    EXPECT_EQ(colors[BodyColor::Text].value.components, (ColorComponents{0, 0, 128}));
    // " LINK" does not match VLINK, nor the words of the page outside the tag.
    EXPECT_FALSE(colors[BodyColor::Link].found);
    EXPECT_EQ(colors[BodyColor::Link].value.text, QStringLiteral("\"#3A59FF\""));
    EXPECT_TRUE(colors[BodyColor::Visited].found);
    EXPECT_EQ(colors[BodyColor::Visited].unreadable, 2);
    EXPECT_EQ(colors[BodyColor::Visited].value.text, QStringLiteral("\"#ff0000\""));
}

// An unquoted value is read as the nine characters after "=", here "#FFFFFF" plus the space and
// "T". Its components stay empty, and a default BodyFields writes the value back unchanged.
TEST(BodyColors, UnquotedValueKeepsItsNineCharacters)
{
    const auto colors = ReadBodyColors(QStringLiteral("<BODY BGCOLOR=#FFFFFF TEXT=\"#000000\">"));
    EXPECT_EQ(colors[BodyColor::Page].value.text, QStringLiteral("#FFFFFF T"));
    EXPECT_EQ(colors[BodyColor::Page].unreadable, 1);
    EXPECT_EQ(colors[BodyColor::Page].value.components, (ColorComponents{}));
    BodyFields f;
    f.colorText[0] = colors[0].value.text;
    EXPECT_EQ(BodyTag(f), QStringLiteral("<BODY BGCOLOR=#FFFFFF T>\r\n\r\n"));
}

// None of these documents has a tag that gets read: one is empty, one has a lower-case tag, and
// one has an upper-case "<BODY" with no closing ">". In each case every colour reports not found
// and keeps its default text.
TEST(BodyColors, NoTagGivesDefaults)
{
    for (const QString& doc : {QString(), QStringLiteral("<body bgcolor=\"#000000\">"),
                               QStringLiteral("BGCOLOR=\"#000000\" <BODY BGCOLOR=\"#000000\"")}) {
        const auto colors = ReadBodyColors(doc);
        for (int i = 0; i < BodyColor::Count; ++i) {
            EXPECT_FALSE(colors[i].found) << doc.toStdString();
            EXPECT_EQ(colors[i].value.text, DefaultBodyColor(i).text);
        }
    }
}

// A default tag with its two CR LF pairs, used as the new tag in the rewrite tests.
const QString Tag = QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\">\r\n\r\n");

// The tag goes right after "</HEAD>\r\n", the old blank lines follow the tag's own two, and
// "</BODY>\r\n" is put in front of "</HTML>".
TEST(RewriteBody, SkeletonWithoutBody)
{
    const QString doc = QStringLiteral("<HTML>\r\n<HEAD>\r\n</HEAD>\r\n \r\n \r\n</HTML>\r\n");
    const BodyRewrite r = RewriteBody(doc, Tag);
    EXPECT_FALSE(r.oldTagFound);
    EXPECT_EQ(r.document,
              QStringLiteral("<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\">"
                             "\r\n\r\n\r\n \r\n \r\n</BODY>\r\n</HTML>\r\n"));
}

// Running twice leaves one BODY and one </BODY>. Each run still adds line breaks, because the
// breaks around the removed tag and the removed closing tag stay in place.
TEST(RewriteBody, SecondRunReplacesTheTagAndAddsEmptyLines)
{
    const QString skeleton = DocInitSkeleton({});
    const BodyRewrite first = RewriteBody(skeleton, Tag);
    const QString tag2 = QStringLiteral("<BODY TEXT=\"#000000\">\r\n\r\n");
    const BodyRewrite second = RewriteBody(first.document, tag2);
    EXPECT_TRUE(second.oldTagFound);
    const QString head = skeleton.left(skeleton.indexOf(QStringLiteral("</HEAD>")));
    EXPECT_EQ(second.document,
              head + QStringLiteral("</HEAD>\r\n") + tag2 +
                  QStringLiteral("\r\n\r\n\r\n\r\n \r\n \r\n\r\n</BODY>\r\n</HTML>\r\n"));
    EXPECT_EQ(second.document.count(QStringLiteral("<BODY")), 1);
    EXPECT_EQ(second.document.count(QStringLiteral("</BODY>")), 1);
}

// headFound must match whether the document contains "</HEAD>". Traced for "old tag replaced": the
// CR LF after </HEAD>, the one after the old tag and the one after the old </BODY> all remain, and
// a fresh "</BODY>\r\n" goes before </HTML>. Without </HTML>, the old </BODY> stays where it was.
TEST(RewriteBody, EdgeCases)
{
    struct Case {
        const char* name;
        QString doc;
        bool found;
        QString result;
    };
    const Case cases[] = {
        {"old tag replaced",
         QStringLiteral("</HEAD>\r\n<BODY BGCOLOR=\"#C0C0C0\">\r\nx\r\n</BODY>\r\n</HTML>"), true,
         QStringLiteral("</HEAD>\r\n") + Tag +
             QStringLiteral("\r\n\r\nx\r\n\r\n</BODY>\r\n</HTML>")},
        {"lower-case body is not found", QStringLiteral("</HEAD><body>x</body></HTML>"), false,
         QStringLiteral("</HEAD>\r\n") + Tag + QStringLiteral("<body>x</body></BODY>\r\n</HTML>")},
        // Nowhere to put the new tag: the old one is not thrown away either.
        {"no head: nothing changes", QStringLiteral("<BODY TEXT=\"#000000\">x</BODY></HTML>"), true,
         QStringLiteral("<BODY TEXT=\"#000000\">x</BODY></HTML>")},
        {"no html: the old closing body stays", QStringLiteral("</HEAD><BODY>x</BODY>"), true,
         QStringLiteral("</HEAD>\r\n") + Tag + QStringLiteral("x</BODY>")},
        {"every copy of the old tag", QStringLiteral("</HEAD><BODY>a<BODY>b"), true,
         QStringLiteral("</HEAD>\r\n") + Tag + QStringLiteral("ab")},
        // An unclosed "<BODY" is not a tag: nothing after it may be lost.
        {"unclosed body", QStringLiteral("</HEAD><BODY BGCOLOR=\"#000000\" x y z"), false,
         QStringLiteral("</HEAD>\r\n") + Tag + QStringLiteral("<BODY BGCOLOR=\"#000000\" x y z")},
        {"empty document", QString(), false, QString()},
        // A "<BODY" cut short by the next tag is text: it must not swallow the only "</HEAD>".
        {"body cut short by the head's end", QStringLiteral("<<BODY</HEAD>/HEAD>x</HTML>"), false,
         QStringLiteral("<<BODY</HEAD>\r\n") + Tag + QStringLiteral("/HEAD>x</BODY>\r\n</HTML>")},
        {"body cut short by a tag", QStringLiteral("</HEAD><BODY<P>testo</P>"), false,
         QStringLiteral("</HEAD>\r\n") + Tag + QStringLiteral("<BODY<P>testo</P>")},
        {"the real tag after a broken one",
         QStringLiteral("</HEAD><BODY<P><BODY TEXT=\"#000000\">x</BODY></HTML>"), true,
         QStringLiteral("</HEAD>\r\n") + Tag + QStringLiteral("<BODY<P>x</BODY>\r\n</HTML>")},
    };
    // What the author typed in the new tag is never searched again.
    const QString typed = QStringLiteral("<BODY BACKGROUND=\"a</HTML>b.gif\">\r\n\r\n");
    // The new tag holds "</HTML>" inside a value, yet </BODY> still goes before the document's own
    // </HTML>, after the tag.
    EXPECT_EQ(RewriteBody(QStringLiteral("</HEAD></HTML>"), typed).document,
              QStringLiteral("</HEAD>\r\n") + typed + QStringLiteral("</BODY>\r\n</HTML>"));
    for (const Case& c : cases) {
        const BodyRewrite r = RewriteBody(c.doc, Tag);
        EXPECT_EQ(r.oldTagFound, c.found) << c.name;
        EXPECT_EQ(r.headFound, c.doc.contains(QStringLiteral("</HEAD>"))) << c.name;
        EXPECT_EQ(r.document, c.result) << c.name;
    }
}

}  // namespace

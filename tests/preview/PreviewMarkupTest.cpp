/*
 * Checks PreviewMarkup::Mark. Mark copies HTML text unchanged, except that each start tag it
 * recognizes gets two things right after its name: an attribute with the tag's byte offset and,
 * when the element's end is known, one with that end. Expected outputs use a short form that
 * expand() turns into the full attributes, so each row stays readable. Further tests cover text
 * with no tags and deep, unbalanced nesting.
 */
#include "preview/PreviewMarkup.h"

#include <gtest/gtest.h>

namespace {

// "@N" in an expected text stands for the position attribute of a tag at byte N, "@N-M" for
// it with the element's end at M.
QByteArray expand(const char* expected)
{
    // Walks the shorthand byte by byte. Digits after an @ are consumed with *++p, so the loop's
    // own ++p then steps past the last digit. For example "<P@0-9>" becomes <P data-zenfo-pos="0"
    // data-zenfo-end="9">, while "<b@6>" gets only the position attribute.
    QByteArray out;
    for (const char* p = expected; *p; ++p) {
        if (*p != '@') {
            out += *p;
            continue;
        }
        QByteArray pos, end;
        while (p[1] >= '0' && p[1] <= '9')
            pos += *++p;
        if (p[1] == '-') {
            ++p;
            while (p[1] >= '0' && p[1] <= '9')
                end += *++p;
        }
        out += " data-zenfo-pos=\"" + pos + '"';
        if (!end.isEmpty())
            out += " data-zenfo-end=\"" + end + '"';
    }
    return out;
}

// Offsets count bytes of the input. In the multi-byte row, the two-byte character before <b> puts
// that tag at 2.
TEST(PreviewMarkup, StartTagsCarryTheirSourcePositions)
{
    const struct {
        const char* name;
        const char* text;
        const char* expected;
    } cases[] = {
        {"plain element", "<P>ab</P>", "<P@0-9>ab</P>"},
        {"nested, any case", "<b><I>x</i></B>", "<b@0-15><I@3-11>x</i></B>"},
        {"attributes stay after the marks", "<A HREF=\"x.htm\">y</A>",
         "<A@0-21 HREF=\"x.htm\">y</A>"},
        {"a > inside a quoted value", "<a title='1>2'>z</a>q", "<a@0-20 title='1>2'>z</a>q"},
        {"a tag inside a value is not a tag", "<a title=\"<b>\">z</a>",
         "<a@0-20 title=\"<b>\">z</a>"},
        {"void and self-closing elements end with their tag", "<br><img src=a.gif/><p/>",
         "<br@0-4><img@4-20 src=a.gif/><p@20-24/>"},
        {"an element left open ends where its parent does", "<ul><li>a<li>b</ul>",
         "<ul@0-19><li@4-19>a<li@9-19>b</ul>"},
        {"an element never closed has no end", "<body><p>x", "<body@0><p@6>x"},
        {"an end tag without a start is ignored", "</i><b>x</b>", "</i><b@4-12>x</b>"},
        {"comments, declarations and instructions are copied",
         "<!DOCTYPE html><!-- <p> --><?x <p>?><!--><i>a</i>",
         "<!DOCTYPE html><!-- <p> --><?x <p>?><!--><i@41-49>a</i>"},
        {"script content is not markup", "<script>if (a<b) document.write('<p>');</script><p>",
         "<script@0-48>if (a<b) document.write('<p>');</script><p@48>"},
        {"textarea and title show their text as it is",
         "<TITLE>a <b> c</Title><textarea><i></textarea>",
         "<TITLE@0-22>a <b> c</Title><textarea@22-46><i></textarea>"},
        {"a lone < and a < before a blank are text", "a < b <3 <", "a < b <3 <"},
        {"a tag cut off by the end of the text is not marked", "<p>x<a href=\"y",
         "<p@0>x<a href=\"y"},
        {"multi-byte characters count as bytes", "\xC3\xA8<b>\xE2\x82\xAC</b>",
         "\xC3\xA8<b@2-12>\xE2\x82\xAC</b>"},
        {"a name glued to odd characters keeps them", "<a<b>x", "<a<b@0>x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PreviewMarkup::Mark(QByteArray(c.text)), expand(c.expected)) << c.name;
}

TEST(PreviewMarkup, WithoutTagsTheCopyIsTheText)
{
    // The three-byte text with an embedded NUL is built with an explicit size, so Mark is expected
    // to keep the NUL and the byte after it.
    for (const QByteArray& text : {QByteArray(), QByteArray("solo testo"), QByteArray("a\0b", 3)})
        EXPECT_EQ(PreviewMarkup::Mark(text), text);
}

// Many elements left open and end tags closing nothing: each tag is handled once.
TEST(PreviewMarkup, HostileNestingStaysLinear)
{
    // With n = 200000 the text is 7n + 11 bytes. Every <b> stays open and every </i> closes
    // nothing, so the div and all n b elements end at the text's size, which gives n + 1 end
    // attributes with that value.
    const int n = 200000;
    const QByteArray text = "<div>" + QByteArray("<b>").repeated(n) +
        QByteArray("</i>").repeated(n) + "</div>";
    const QByteArray marked = PreviewMarkup::Mark(text);
    const QByteArray end = QByteArray::number(text.size());
    EXPECT_TRUE(marked.startsWith("<div data-zenfo-pos=\"0\" data-zenfo-end=\"" + end + '"'));
    EXPECT_EQ(marked.count("data-zenfo-end=\"" + end + '"'), n + 1);
}

}  // namespace

/*
 * Tests comment handling for HTML source held as bytes. ScanCommentContext tells whether a
 * position lies in markup, a style sheet or a script, and whether a comment is still open there.
 * CommentEnd finds where a comment closes. The toggle and remove functions return TextEdit lists,
 * which applied() carries out so the resulting text can be compared. A second group covers the
 * LineEdits helpers: mapping positions through edits, finding line starts and building indent
 * edits.
 */
#include "editing/CommentToggle.h"
#include "editing/LineEdits.h"

#include <gtest/gtest.h>

namespace {

// The text once `edits` are made, from the last back as the editor makes them.
QByteArray applied(QByteArray text, const QList<TextEdit>& edits)
{
    // Going backwards keeps each edit's at offset pointing into text that earlier replacements
    // have not shifted. This relies on the list being in ascending order of position.
    for (auto it = edits.crbegin(); it != edits.crend(); ++it)
        text.replace(it->at, it->removed, it->inserted);
    return text;
}

// Names the context so that EXPECT_STREQ prints a readable value when a case fails.
const char* nameOf(CommentContext c)
{
    switch (c) {
    case CommentContext::Html:
        return "Html";
    case CommentContext::Style:
        return "Style";
    case CommentContext::Script:
        return "Script";
    }
    return "?";
}

TEST(CommentContext, TheKindOfTextAtThePositionAsABrowserReadsIt)
{
    struct Case {
        const char* text;  // "|" marks the position
        CommentContext context;
        // Byte offset of the comment opener still open at the position, or -1 if none is open.
        int openComment;
    };
    using C = CommentContext;
    // "<!-->" counts as an already closed comment. In "<!-- a -|->" the closer is split by the
    // position, so the comment is still open at 0. In the two-comment case the first is closed,
    // which leaves the one starting at byte 15.
    const Case cases[] = {
        {"<P>ciao|", C::Html, -1},
        {"<style>\r\nbody { color: red; }|\r\n</style>", C::Style, -1},
        {"<STYLE TYPE=\"text/css\">P {}|", C::Style, -1},
        {"<style>p{}</style>|", C::Html, -1},
        {"<script>var a = 1;|", C::Script, -1},
        {"<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\nf();|", C::Script, -1},
        // Script content runs to its end tag, whatever it holds.
        {"<script>document.write('<style>');|", C::Script, -1},
        {"<script>a = '<!--';</script>\r\n<P>|", C::Html, -1},
        {"<script>x</script ><p>|", C::Html, -1},
        {"<!-- <script> -->|", C::Html, -1},
        {"<scripts>|", C::Html, -1},
        {"<script src=a.js|", C::Html, -1},  // inside the start tag
        {"<script src=\"a.js\"></script>|", C::Html, -1},
        {"<!-- uno|", C::Html, 0},
        {"x <!-- a --> y <!-- b|", C::Html, 15},
        {"<!-->x|", C::Html, -1},
        {"<!-- a -|->", C::Html, 0},
        {"<style>/* a|", C::Style, 7},
        {"<style>/* a */ p {}|", C::Style, -1},
        // The end tag ends a comment left open in the style sheet.
        {"<style>/* a </style>|", C::Html, -1},
        {"</script>|", C::Html, -1},
        {"citt\xC3\xA0 <script>\xC3\xA8|", C::Script, -1},
    };
    for (const Case& c : cases) {
        QByteArray text(c.text);
        // The marker is removed before scanning, so at becomes the position it marked and the
        // scanned text no longer contains '|'.
        const qsizetype at = text.indexOf('|');
        text.remove(at, 1);
        const CommentScan scan = ScanCommentContext(text, at);
        EXPECT_STREQ(nameOf(scan.context), nameOf(c.context)) << c.text;
        EXPECT_EQ(scan.openComment, c.openComment) << c.text;
    }
}

TEST(CommentContext, WhereACommentEnds)
{
    struct Case {
        const char* text;
        qsizetype open;
        CommentContext context;
        qsizetype end;
    };
    using C = CommentContext;
    const Case cases[] = {
        {"<!-- a --> b", 0, C::Html, 10},
        {"x<!-->", 1, C::Html, 6},
        {"<!-- a", 0, C::Html, -1},
        {"/* a */ p", 0, C::Style, 7},
        {"/* a </style> */", 0, C::Style, -1},
        {"/*/", 0, C::Style, -1},
        {"// a", 0, C::Script, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommentEnd(c.text, c.open, c.context), c.end) << c.text;
}

// Context, text before the call, and the text expected once the returned edits are applied.
struct ToggleCase {
    CommentContext context;
    const char* before;
    const char* after;
};

TEST(ToggleLineComments, EachContextCommentsTheLinesAndBringsThemBack)
{
    using C = CommentContext;
    // Markup and style lines are wrapped in a single block comment, with leading and trailing
    // blank lines, indentation, padding and the final line end left outside it. Script lines each
    // get "// " after their indentation. Blank or whitespace-only input is left unchanged.
    const ToggleCase cases[] = {
        {C::Html, "ciao", "<!-- ciao -->"},
        {C::Html, "  ciao  \r\n", "  <!-- ciao -->  \r\n"},
        {C::Html, "<P>uno\r\n<P>due\r\n", "<!-- <P>uno\r\n<P>due -->\r\n"},
        {C::Html, "\r\n<P>uno\r\n\r\n", "\r\n<!-- <P>uno -->\r\n\r\n"},
        {C::Html, "<P>uno\n\t<P>due", "<!-- <P>uno\n\t<P>due -->"},
        {C::Style, "p { color: red; }\r\n", "/* p { color: red; } */\r\n"},
        {C::Script, "var a;\r\n  b();\r\n", "// var a;\r\n  // b();\r\n"},
        {C::Script, "\r\n\tx\r\n", "\r\n\t// x\r\n"},
        {C::Script, "// a\r\nb\r\n", "// // a\r\n// b\r\n"},
        {C::Html, "   \r\n", "   \r\n"},
        {C::Script, "", ""},
    };
    for (const ToggleCase& c : cases) {
        const QByteArray once = applied(c.before, ToggleLineComments(c.before, c.context));
        EXPECT_EQ(once, QByteArray(c.after)) << c.before;
        if (QByteArray(c.before).startsWith("// a"))
            continue;  // a comment among plain lines is commented again with them
        // Toggling the result once more must give back the input exactly, including blanks and
        // line ends.
        EXPECT_EQ(applied(once, ToggleLineComments(once, c.context)), QByteArray(c.before))
            << c.before;
    }
}

TEST(ToggleLineComments, CommentsAreTakenAwayLineByLineOrAsABlock)
{
    using C = CommentContext;
    // Removal accepts markers with or without the inner blank, per line or around several lines. A
    // comment that holds nothing vanishes entirely.
    const ToggleCase cases[] = {
        {C::Html, "<!-- ciao -->", "ciao"},
        {C::Html, "\t<!--ciao-->\r\n", "\tciao\r\n"},
        {C::Html, "<!-- uno -->\r\n\r\n  <!-- due -->\r\n", "uno\r\n\r\n  due\r\n"},
        {C::Html, "<!-- <P>uno\r\n<P>due -->\r\n", "<P>uno\r\n<P>due\r\n"},
        {C::Html, "<!-- -->", ""},
        {C::Html, "<!---->", ""},
        {C::Style, "/* p {} */\r\n/*q {}*/", "p {}\r\nq {}"},
        {C::Script, "// var a;\r\n  //b();\r\n", "var a;\r\n  b();\r\n"},
        {C::Script, "//\r\n", "\r\n"},
    };
    for (const ToggleCase& c : cases)
        EXPECT_EQ(applied(c.before, ToggleLineComments(c.before, c.context)), QByteArray(c.after))
            << c.before;
}

TEST(ToggleRangeComment, APartOfALineIsWrappedOrUnwrapped)
{
    using C = CommentContext;
    // The text counts as the selection: blanks around it stay outside the markers. A lone "<!--"
    // is not a whole comment, so it gets wrapped rather than unwrapped.
    const ToggleCase cases[] = {
        {C::Html, "ciao", "<!-- ciao -->"},
        {C::Html, " ciao ", " <!-- ciao --> "},
        {C::Html, "<!-- ciao -->", "ciao"},
        {C::Html, "<!--ciao-->", "ciao"},
        {C::Style, "red", "/* red */"},
        {C::Style, "/* red */", "red"},
        {C::Html, "  ", "  "},
        {C::Html, "<!--", "<!-- <!-- -->"},
    };
    for (const ToggleCase& c : cases)
        EXPECT_EQ(applied(c.before, ToggleRangeComment(c.before, c.context)), QByteArray(c.after))
            << c.before;
}

TEST(RemoveComment, TheMarkersAndOneBlankInsideEachGo)
{
    // Offsets 2 and 15 bound "<!-- b\r\nc -->". One blank inside each marker is dropped along with
    // the marker, while the style comment at 4..19 has no blanks, so only its markers go.
    const QByteArray html("a <!-- b\r\nc --> d");
    EXPECT_EQ(applied(html, RemoveComment(html, 2, 15, CommentContext::Html)),
              QByteArray("a b\r\nc d"));
    const QByteArray css("p { /*color: red;*/ }");
    EXPECT_EQ(applied(css, RemoveComment(css, 4, 19, CommentContext::Style)),
              QByteArray("p { color: red; }"));
}

TEST(LineEdits, PositionsFollowTheEdits)
{
    // An insertion of "xx" at 2, a deletion of one byte at 5, and a replacement of two bytes at 8
    // by "y".
    const QList<TextEdit> edits{{2, 0, "xx"}, {5, 1, {}}, {8, 2, "y"}};
    struct Case {
        qsizetype position;
        bool movesWithInsert;
        qsizetype expected;
    };
    // Positions after an edit shift by its net change: 6 becomes 6+2−1 = 7. At an insertion point
    // the flag decides the side, so 2 stays 2 or moves to 4. Position 9 was swallowed by the
    // replacement at 8 and maps to 9 or 10, either side of "y".
    const Case cases[] = {
        {1, false, 1}, {2, false, 2}, {2, true, 4},  {4, true, 6},  {5, true, 7},
        {6, false, 7}, {8, false, 9}, {9, false, 9}, {9, true, 10}, {12, true, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapThroughEdits(edits, c.position, c.movesWithInsert), c.expected)
            << c.position << " " << c.movesWithInsert;
}

TEST(LineEdits, LinesStartAfterEachKindOfLineEnd)
{
    // CR LF counts as one break, and a lone CR or LF each count as one. A trailing break starts no
    // further line, and empty text still has one line at 0.
    EXPECT_EQ(LineStarts("a\r\nb\n"), (QList<qsizetype>{0, 3}));
    EXPECT_EQ(LineStarts("a\rb\nc"), (QList<qsizetype>{0, 2, 4}));
    EXPECT_EQ(LineStarts("\r\n\r\n"), (QList<qsizetype>{0, 2}));
    EXPECT_EQ(LineStarts(""), (QList<qsizetype>{0}));
}

TEST(LineEdits, IndentingAddsOneStepAndUnindentingTakesOneAway)
{
    struct Case {
        const char* before;
        bool deeper;
        const char* unit;
        const char* after;
    };
    // Deeper adds the unit to every non-blank line, whatever its line end. Shallower removes at
    // most one step of leading tabs or spaces, as the mixed cases show: "      x" keeps two
    // spaces.
    const Case cases[] = {
        {"a\r\n\r\nb", true, "\t", "\ta\r\n\r\n\tb"},
        {"a\rb\n  c", true, "    ", "    a\r    b\n      c"},
        {"\ta\r\n    b\r\n  c\r\nd", false, "\t", "a\r\nb\r\nc\r\nd"},
        {"      x", false, "\t", "  x"},
        {"  \tx\r\n\t\ty", false, "\t", "\tx\r\n\ty"},
        {"", true, "\t", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(applied(c.before, IndentEdits(c.before, c.deeper, c.unit, 4)),
                  QByteArray(c.after))
            << c.before;
    }
}

}  // namespace

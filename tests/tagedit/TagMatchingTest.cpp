/*
 * Checks the caret-driven tag lookups: ClassifyMarkup tags each character of a text once, and the
 * resulting kinds are passed with the same text to TagAtCaret, MatchingTag, ElementAtCaret,
 * AutoCloseName and EndTagCompletion. Each case writes its caret as "|", which mark removes, so
 * the expected strings refer to the text without it. The cases show that tags inside comments,
 * SCRIPT and STYLE contents and quoted attribute values are never taken for real tags, and that
 * void or self-closed elements have no partner.
 */
#include "support/QStringPrint.h"
#include "tagedit/TagMatching.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

namespace {

// "|" marks the caret; it is taken out of the text.
struct Marked {
    QString text;
    qsizetype caret;
};
// Only the first "|" is removed and its index becomes the caret, so the caret sits before the
// character that followed it: "<B|>x</B>" gives "<B>x</B>" with caret 2; each case must contain a
// "|".
Marked mark(const char* withCaret)
{
    QString t = S(withCaret);
    const qsizetype caret = t.indexOf(u'|');
    t.remove(caret, 1);
    return {t, caret};
}

struct MatchCase {
    const char* text;     // with the caret
    const char* tag;      // the tag under the caret, "" for none
    const char* partner;  // its partner, "" for none
};

class Matching : public ::testing::TestWithParam<MatchCase> { };

TEST_P(Matching, FindsThePartnerSkippingCommentsScriptsAndValues)
{
    const MatchCase& c = GetParam();
    const Marked m = mark(c.text);
    const QByteArray kinds = ClassifyMarkup(m.text);
    const TagSpan tag = TagAtCaret(m.text, kinds, m.caret);
    // A span is half-open, [start, end); an invalid span yields an empty string, which is what ""
    // in a case expects.
    const auto textOf = [&](const TagSpan& t) {
        return t.isValid() ? m.text.mid(t.start, t.end - t.start) : QString();
    };
    EXPECT_EQ(textOf(tag), S(c.tag));
    // The partner is looked up from the tag found, not from the caret, so no tag also means no
    // partner.
    EXPECT_EQ(textOf(MatchingTag(m.text, kinds, tag)), S(c.partner));
}

// A caret touching a tag from outside picks that tag ("<B>|x" gives "<B>", "x|</B>" gives "</B>"),
// names match in any case, nested DIVs pair outer with outer, and IMG or BR/ get no partner even
// when an end tag with their name follows.
INSTANTIATE_TEST_SUITE_P(
    Tags, Matching,
    ::testing::Values(MatchCase{"<B|>x</B>", "<B>", "</B>"}, MatchCase{"<b>x</B|>", "</B>", "<b>"},
                      MatchCase{"<DIV><DIV>a</DIV><|/DIV>", "</DIV>", "<DIV>"},
                      MatchCase{"<D|IV><DIV>a</DIV></DIV>", "<DIV>", "</DIV>"},
                      MatchCase{"<B>|x</B>", "<B>", "</B>"}, MatchCase{"<B>x|</B>", "</B>", "<B>"},
                      MatchCase{"<B>x| y</B>", "", ""},
                      MatchCase{"<B|><!-- </B> -->x</B>", "<B>", "</B>"},
                      MatchCase{"<B|><SCRIPT>if (a</B) {}</SCRIPT></B>", "<B>", "</B>"},
                      MatchCase{"<B|><STYLE>p { content: \"</B>\" }</STYLE></B>", "<B>", "</B>"},
                      MatchCase{"<A TITLE=\"</A>\"|>x</A>", "<A TITLE=\"</A>\">", "</A>"},
                      MatchCase{"<I|MG SRC=x.gif></IMG>", "<IMG SRC=x.gif>", ""},
                      MatchCase{"<B|R/>x</BR>", "<BR/>", ""}, MatchCase{"<B|>x", "<B>", ""},
                      MatchCase{"x</B|>", "</B>", ""}, MatchCase{"<!-- <B|> --></B>", "", ""}));

struct ElementCase {
    const char* text;
    const char* names;  // blank-separated filter, "" for any
    const char* start;  // the element's start tag, "" for none
    const char* end;
};

class Elements : public ::testing::TestWithParam<ElementCase> { };

TEST_P(Elements, InnermostAroundTheCaret)
{
    const ElementCase& c = GetParam();
    const Marked m = mark(c.text);
    // SkipEmptyParts turns "" into an empty list, meaning any element name is accepted.
    const QStringList names = S(c.names).split(u' ', Qt::SkipEmptyParts);
    const ElementSpan e = ElementAtCaret(m.text, ClassifyMarkup(m.text), m.caret, names);
    const auto textOf = [&](const TagSpan& t) {
        return t.isValid() ? m.text.mid(t.start, t.end - t.start) : QString();
    };
    EXPECT_EQ(textOf(e.startTag), S(c.start));
    EXPECT_EQ(textOf(e.endTag), S(c.end));
}

INSTANTIATE_TEST_SUITE_P(
    Tags, Elements,
    ::testing::Values(ElementCase{"<A HREF=x><B>a|b</B></A>", "", "<B>", "</B>"},
                      ElementCase{"<A HREF=x><B>a|b</B></A>", "A FONT", "<A HREF=x>", "</A>"},
                      ElementCase{"<A HREF=x><B>a</B>|</A>", "A", "<A HREF=x>", "</A>"},
                      ElementCase{"<P>a<IMG SRC=x>b|", "", "<P>", ""},
                      ElementCase{"<TABLE><TR><TD>a</TD><TD>b|</TD></TR></TABLE>", "TD TR TABLE",
                                  "<TD>", "</TD>"},
                      ElementCase{"<TABLE><TR><TD>a</TD> | </TR></TABLE>", "TD TR TABLE", "<TR>",
                                  "</TR>"},
                      ElementCase{"<FONT><!-- <A> -->x|</FONT>", "", "<FONT>", "</FONT>"},
                      ElementCase{"<IMG SRC=\"|a.gif\">", "", "<IMG SRC=\"a.gif\">", ""},
                      ElementCase{"a|b", "", "", ""}));

struct TypingCase {
    const char* text;  // the caret where the key is typed
    const char* name;  // the name the key completes, "" for none
};

class AutoClose : public ::testing::TestWithParam<TypingCase> { };

TEST_P(AutoClose, ClosesStartTagsOnly)
{
    const Marked m = mark(GetParam().text);
    EXPECT_EQ(AutoCloseName(m.text, ClassifyMarkup(m.text), m.caret), S(GetParam().name));
}

// A name comes back only for a start tag still being typed outside quotes: not for end tags, void
// elements in any case (img, HR, Input), a "/" before the caret, a caret in a comment or outside a
// tag, a start tag already followed by its end tag, or a blank after "<"; the name keeps its typed
// case.
INSTANTIATE_TEST_SUITE_P(
    Tags, AutoClose,
    ::testing::Values(TypingCase{"<B|", "B"}, TypingCase{"<table border=1|", "table"},
                      TypingCase{"<A TITLE=\"a|", ""}, TypingCase{"<A TITLE=\"a\"|", "A"},
                      TypingCase{"</B|", ""}, TypingCase{"<img src=x|", ""}, TypingCase{"<HR|", ""},
                      TypingCase{"<Input|", ""}, TypingCase{"<B /|", ""}, TypingCase{"a > b|", ""},
                      TypingCase{"<!-- <B|", ""}, TypingCase{"<B|</B>", ""},
                      TypingCase{"< B|", ""}));

class EndTagNames : public ::testing::TestWithParam<TypingCase> { };

TEST_P(EndTagNames, InnermostOpenElement)
{
    const Marked m = mark(GetParam().text);
    EXPECT_EQ(EndTagCompletion(m.text, ClassifyMarkup(m.text), m.caret), S(GetParam().name));
}

// After "<", the innermost element still open is named, skipping closed elements, void IMG and BR,
// and tags inside comments; nothing open, or no "<" before the caret, gives "".
INSTANTIATE_TEST_SUITE_P(Tags, EndTagNames,
                         ::testing::Values(TypingCase{"<Ul><LI>a<B>b</B><|", "LI"},
                                           TypingCase{"<FONT>a<IMG SRC=x><BR><|", "FONT"},
                                           TypingCase{"<B>a</B><|", ""},
                                           TypingCase{"<B><!-- <I> --><|", "B"},
                                           TypingCase{"<B>a|", ""}));

}  // namespace

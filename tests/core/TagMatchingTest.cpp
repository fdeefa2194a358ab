#include "support/QStringPrint.h"
#include "core/TagMatching.h"
#include "core/TagTokens.h"
#include "support/TextLiterals.h"

#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// "|" marks the caret; it is taken out of the text.
struct Marked {
    QString text;
    qsizetype caret;
};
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
    const auto textOf = [&](const TagSpan& t) {
        return t.isValid() ? m.text.mid(t.start, t.end - t.start) : QString();
    };
    EXPECT_EQ(textOf(tag), S(c.tag));
    EXPECT_EQ(textOf(MatchingTag(m.text, kinds, tag)), S(c.partner));
}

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
                      MatchCase{"<IMG SRC=x.gif></I|MG>", "</IMG>", ""},
                      MatchCase{"<B|R/>x</BR>", "<BR/>", ""}, MatchCase{"<B|>x", "<B>", ""},
                      MatchCase{"x</B|>", "</B>", ""}, MatchCase{"<!-- <B|> --></B>", "", ""},
                      // A "<" inside a tag: the tag still starts at the first one.
                      MatchCase{"<a|<>x</A>", "<a<>", "</A>"},
                      MatchCase{"<a<>x</A|>", "</A>", "<a<>"},
                      MatchCase{"<x<b>y</x|>", "</x>", "<x<b>"}));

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

INSTANTIATE_TEST_SUITE_P(
    Tags, AutoClose,
    ::testing::Values(TypingCase{"<B|", "B"}, TypingCase{"<table border=1|", "table"},
                      TypingCase{"<A TITLE=\"a|", ""}, TypingCase{"<A TITLE=\"a\"|", "A"},
                      TypingCase{"</B|", ""}, TypingCase{"<img src=x|", ""}, TypingCase{"<HR|", ""},
                      TypingCase{"<Input|", ""}, TypingCase{"<B /|", ""}, TypingCase{"a > b|", ""},
                      TypingCase{"<!-- <B|", ""}, TypingCase{"<B|</B>", ""}, TypingCase{"< B|", ""},
                      TypingCase{"<HT|ML", "HT"}, TypingCase{"<B|R", "B"}));

class EndTagNames : public ::testing::TestWithParam<TypingCase> { };

TEST_P(EndTagNames, InnermostOpenElement)
{
    const Marked m = mark(GetParam().text);
    EXPECT_EQ(EndTagCompletion(m.text, ClassifyMarkup(m.text), m.caret), S(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Tags, EndTagNames,
                         ::testing::Values(TypingCase{"<Ul><LI>a<B>b</B><|", "LI"},
                                           TypingCase{"<FONT>a<IMG SRC=x><BR><|", "FONT"},
                                           TypingCase{"<B>a</B><|", ""},
                                           TypingCase{"<B><!-- <I> --><|", "B"},
                                           TypingCase{"<B>a|", ""}));

// The tag searches as they read when each "<" was read on its own with TagEnd: a tag is the
// "<" and TagEnd's answer; the next tag is the first "<" that gives one; the previous tag is
// the last one ending by then of those met walking forward from the start, so that walking
// back meets the same tags as walking forward.
struct Reference {
    QStringView text;
    QByteArrayView kinds;
    std::vector<TagSpan> walked = {};

    void walk()
    {
        for (TagSpan t = next(0); t.isValid(); t = next(t.end))
            walked.push_back(t);
    }

    bool markup(qsizetype i) const { return i >= kinds.size() || kinds[i] != SkippedChar; }
    TagSpan at(qsizetype lt) const
    {
        if (lt < 0 || lt + 1 >= text.size() || text[lt] != u'<' || !markup(lt))
            return {};
        const qsizetype nameFrom = text[lt + 1] == u'/' ? lt + 2 : lt + 1;
        if (nameFrom >= text.size() || !text[nameFrom].isLetter())
            return {};
        const qsizetype end = TagEnd(text, lt);
        if (end < 0)
            return {};
        qsizetype p = nameFrom;
        while (
            p < text.size() &&
            (text[p].isLetterOrNumber() || text[p] == u'-' || text[p] == u'_' || text[p] == u':'))
            ++p;
        TagSpan t;
        t.start = lt;
        t.end = end;
        t.name = text.mid(nameFrom, p - nameFrom).toString();
        t.endTag = nameFrom == lt + 2;
        t.selfClosing = !t.endTag && end - lt >= 3 && text[end - 2] == u'/';
        return t;
    }
    TagSpan next(qsizetype from) const
    {
        for (qsizetype lt = text.indexOf(u'<', from); lt >= 0; lt = text.indexOf(u'<', lt + 1)) {
            if (const TagSpan t = at(lt); t.isValid())
                return t;
        }
        return {};
    }
    TagSpan previous(qsizetype to) const
    {
        const auto after = std::upper_bound(
            walked.begin(), walked.end(), to,
            [](qsizetype p, const TagSpan& t) { return p < t.end; });
        return after == walked.begin() ? TagSpan() : *(after - 1);
    }
    // A start tag closes the innermost end tag of its name met on the way back, and every
    // end tag met after that one.
    TagSpan enclosing(qsizetype caret) const
    {
        QStringList closed;
        for (TagSpan t = previous(caret); t.isValid(); t = previous(t.start)) {
            if (t.endTag) {
                closed.append(t.name.toUpper());
                continue;
            }
            if (t.selfClosing || IsVoidElement(t.name))
                continue;
            const qsizetype at = closed.lastIndexOf(t.name.toUpper());
            if (at < 0)
                return t;
            closed.resize(at);
        }
        return {};
    }
};

std::pair<qsizetype, qsizetype> spanOf(const TagSpan& t)
{
    return {t.start, t.end};
}

// On text made of the pieces that make tags hard to read, every search reads the same tags as
// the reference, from every position, and the one-pass end tags are MatchingTag's.
TEST(TagSearches, ReadTheSameTagsAsReadingEachTagAlone)
{
    const char* const pieces[] = {"<a",        "<b",     "</a>", "</B>", ">",     "\"",
                                  "'",         "=",      " ",    "x",    "<!--",  "-->",
                                  "<b x=\"",   "<a y='", "/>",   "<",    "<IMG ", "<script>",
                                  "</script>", "<a>",    "<b>",  "<a<"};
    QRandomGenerator rng(20261213);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        const int count = int(rng.bounded(1, 40));
        for (int i = 0; i < count; ++i)
            text += S(pieces[rng.bounded(int(std::size(pieces)))]);
        const QByteArray kinds = ClassifyMarkup(text);
        Reference ref{text, kinds};
        ref.walk();
        const TagPartners partners(text, kinds);
        for (qsizetype p = 0; p <= text.size(); ++p) {
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(p));
            ASSERT_EQ(spanOf(TagStartingAt(text, kinds, p)), spanOf(ref.at(p)));
            ASSERT_EQ(spanOf(NextTag(text, kinds, p)), spanOf(ref.next(p)));
            ASSERT_EQ(spanOf(PreviousTag(text, kinds, p)), spanOf(ref.previous(p)));
            ASSERT_EQ(spanOf(EnclosingStartTag(text, kinds, p)), spanOf(ref.enclosing(p)));
            const TagSpan t = TagStartingAt(text, kinds, p);
            if (t.isValid() && !t.endTag) {
                const TagSpan end = MatchingTag(text, kinds, t);
                ASSERT_EQ(spanOf(partners.endTagOf(t)), spanOf(end));
                // The tags a walk meets are each other's partners both ways.
                if (end.isValid() && spanOf(ref.previous(t.end)) == spanOf(t)) {
                    ASSERT_EQ(spanOf(MatchingTag(text, kinds, end)), spanOf(t));
                }
            }
        }
    }
}

// The hostile pages, each about 180 KB, read in one pass: start tags that never end, a ">" run
// with its "<" at the very start, values that take turns with the markup, and many open
// elements before as many end tags of another name.
TEST(TagSearches, HostilePages)
{
    const QString unclosed = S("<a ").repeated(60000);
    QByteArray kinds = ClassifyMarkup(unclosed);
    for (qsizetype lt = 0; lt < unclosed.size(); lt += 3)
        ASSERT_EQ(kinds[lt], UnclosedChar) << lt;
    EXPECT_FALSE(NextTag(unclosed, kinds, 0).isValid());
    EXPECT_FALSE(PreviousTag(unclosed, kinds, unclosed.size()).isValid());
    EXPECT_FALSE(TagAtCaret(unclosed, kinds, unclosed.size() / 2).isValid());
    EXPECT_FALSE(EnclosingElement(unclosed, kinds, unclosed.size()).isValid());
    EXPECT_EQ(AutoCloseName(unclosed, kinds, unclosed.size()), S("a"));
    EXPECT_EQ(
        EndTagCompletion(unclosed + u'<', ClassifyMarkup(unclosed + u'<'), unclosed.size() + 1),
        QString());

    const QString closes = S("<b") + QString(180000, u'>');
    kinds = ClassifyMarkup(closes);
    EXPECT_EQ(spanOf(PreviousTag(closes, kinds, closes.size())),
              std::make_pair(qsizetype(0), qsizetype(3)));
    EXPECT_EQ(spanOf(TagAtCaret(closes, kinds, closes.size())), spanOf(TagSpan()));

    const QString alternating = S("<a x=\"") + S("<b y=\"\" x=\"").repeated(15000);
    kinds = ClassifyMarkup(alternating);
    EXPECT_EQ(kinds[0], UnclosedChar);
    EXPECT_FALSE(NextTag(alternating, kinds, 0).isValid());

    const QString open = S("<i>").repeated(30000);
    const QString nested = open + S("</b>").repeated(30000);
    kinds = ClassifyMarkup(nested);
    const ElementSpan inner = EnclosingElement(nested, kinds, nested.size());
    EXPECT_EQ(spanOf(inner.startTag), std::make_pair(open.size() - 3, open.size()));
    EXPECT_FALSE(inner.endTag.isValid());
}

}  // namespace

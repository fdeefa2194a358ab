/*
 * Checks that ListAnchors returns, in document order, the values that follow each anchor marker,
 * and that SortedAnchorNames orders them case-insensitively. A table of small documents covers
 * case, quoting, spacing, unclosed values, the length cap and non-ASCII text. StepByStep restates
 * the scan in plain loops, and a seeded random test requires ListAnchors to agree with it exactly.
 * Further tests build large hostile pages to show the list never holds more characters than the
 * page. They also place the marker at many offsets and check names at and just past
 * MaxAnchorNameLength.
 */
#include "elements/AnchorScan.h"
#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// One table row: the gtest name suffix, the document handed to ListAnchors, and the names it must
// return in that order.
struct ScanCase {
    const char* name;
    const char* document;
    QStringList expected;
};

class ListAnchorsTable : public ::testing::TestWithParam<ScanCase> { };

TEST_P(ListAnchorsTable, FindsNamesInDocumentOrder)
{
    EXPECT_EQ(ListAnchors(S(GetParam().document)), GetParam().expected);
}

// Only the exact upper-case, single-blank, double-quoted form counts. In
// "ValueLeftOpenBeforeTheNextTag" the run stops at the "<" of "</A>", so the quote that comes
// later never closes it. In "ShortRunNotListed" the first run meets "<" straight after ">", so
// only "k" is listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListAnchorsTable,
    ::testing::Values(
        ScanCase{"Plain", "<P><A NAME=\"top\"></A>", {S("top")}},
        ScanCase{"NameEndsWithItsValue", "<A NAME=\"x\" TITLE=\"y\">", {S("x")}},
        ScanCase{"DocumentOrder", "<A NAME=\"b\">1</A><A NAME=\"a\">2</A>", {S("b"), S("a")}},
        ScanCase{"DuplicatesKept", "<A NAME=\"x\"><A NAME=\"x\">", {S("x"), S("x")}},
        ScanCase{"LowerCaseNotFound", "<a name=\"x\"><A name=\"y\">", {}},
        ScanCase{"UnquotedNotFound", "<A NAME=x>", {}},
        ScanCase{"TwoBlanksNotFound", "<A  NAME=\"x\">", {}}, ScanCase{"NoDocument", "", {}},
        ScanCase{"ValueLeftOpenAtTheEnd", "<A NAME=\"abcdef", {}},
        ScanCase{"ValueLeftOpenBeforeTheNextTag", "<A NAME=\"top>Inizio</A> <B>\"</B>", {}},
        ScanCase{"ValueLeftOpenAtTheLineEnd", "<A NAME=\"a\r\nb\">", {}},
        ScanCase{"GreaterThanInsideTheValue", "<A NAME=\"a>b\">", {S("a>b")}},
        ScanCase{"EmptyNameNotListed", "<A NAME=\"\"><A NAME=\"k\">", {S("k")}},
        ScanCase{"ShortRunNotListed", "<A NAME=\"><A NAME=\"k\">", {S("k")}},
        ScanCase{"OneCharacterRunNotListed", "<A NAME=\"x>", {}},
        ScanCase{"MarkerAtTheEnd", "text <A NAME=\"", {}},
        ScanCase{"MarkerInsideAName", "<A NAME=\"a<A NAME=\"b\">", {S("b")}},
        ScanCase{"AccentsAndBreaks",
                 "<A NAME=\"perch\xc3\xa9\">\r\n<A NAME=\"l\xc3\xac\">",
                 {S("perch\xc3\xa9"), S("l\xc3\xac")}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ListAnchors, LeavesTheTextAlone)
{
    const QString document = S("<A NAME=\"a\"></A> tail");
    const QString copy = document;
    // The result is discarded; only the document is compared against the copy taken before the
    // call.
    ListAnchors(document);
    EXPECT_EQ(document, copy);
}

// The scan as it reads step by step: find the marker, take the characters after its double
// quote up to the next one; a "<", a line break, the text's end or the cap first gives nothing.
QStringList StepByStep(const QString& text)
{
    const QString marker = AnchorMarker;
    QStringList names;
    // The next search starts at found + 1, not after the value, so a marker inside an unclosed
    // value is still found: "<A NAME=\"a<A NAME=\"b\">" gives only "b".
    for (qsizetype found = text.indexOf(marker); found >= 0;
         found = text.indexOf(marker, found + 1)) {
        QString name;
        bool closed = false;
        for (qsizetype i = found + marker.size(); i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'"') {
                closed = true;
                break;
            }
            // A ">" does not end the run, which is why "a>b" counts as one whole name.
            if (c == u'<' || c == u'\r' || c == u'\n')
                break;
            name += c;
        }
        // A run that is empty or longer than the cap is dropped whole, never truncated.
        if (closed && !name.isEmpty() && name.size() <= MaxAnchorNameLength)
            names.append(name);
    }
    return names;
}

TEST(ListAnchors, AgreesWithTheStepByStepScanOnMixedText)
{
    const char* const pieces[] = {"<A NAME=\"", "<A NAME=", "\"",         ">",    "x", "ab",
                                  " ",          "\r\n",     "<a name=\"", "</A>", "\n"};
    // The fixed seed makes every run draw the same 500 texts, and the ASSERT stops at the first
    // mismatch, printing the text that caused it.
    QRandomGenerator random(20261213);
    for (int round = 0; round < 500; ++round) {
        QString text;
        const int count = random.bounded(1, 30);
        for (int i = 0; i < count; ++i)
            text += S(pieces[random.bounded(int(std::size(pieces)))]);
        ASSERT_EQ(ListAnchors(text), StepByStep(text)) << text.toStdString();
    }
}

TEST(ListAnchors, FindsTheMarkerAtEveryOffset)
{
    for (int lead = 0; lead < 24; ++lead) {
        for (int trail = 0; trail < 12; ++trail) {
            // Leading quotes and trailing "<" shift the marker through 24 start positions without
            // adding a name. The "<" come after the closing quote, so they cannot cut the value
            // "n".
            const QString text = QString(lead, u'"') + S("<A NAME=\"n\">") + QString(trail, u'<');
            ASSERT_EQ(ListAnchors(text), QStringList{S("n")}) << lead << " " << trail;
        }
    }
}

// The hostile pages of the link and anchor dialogs: names run from marker to marker or to the
// end of the page only if the scan lets them, and then their total length grows with the square
// of the page. A value is cut at the next tag and at the cap, so what the list holds never
// exceeds the page.
TEST(ListAnchors, HostilePagesGiveAtMostThePageItself)
{
    // Each copy of the marker is followed by the "<" of the next, and the last by the end of the
    // text, so no run closes.
    const QString open = AnchorMarker.repeated(11000);
    EXPECT_EQ(ListAnchors(open), QStringList());

    // Every 1000-character run reaches the "<" of the following marker, or the end, before any
    // quote.
    const QString longValues = (AnchorMarker + QString(1000, u'x') + u'>').repeated(300);
    EXPECT_EQ(ListAnchors(longValues), QStringList());

    // Only the last of the 20000 runs reaches the single closing quote, so exactly one "a>b " is
    // listed.
    const QString quotesLater = (AnchorMarker + S("a>b ")).repeated(20000) + u'"';
    EXPECT_EQ(ListAnchors(quotesLater), QStringList{S("a>b ")});

    QRandomGenerator random(31);
    const char* const pieces[] = {"<A NAME=\"", "\"", ">", "x", "abc", " ", "\r\n"};
    QString mixed;
    while (mixed.size() < 200000)
        mixed += S(pieces[random.bounded(int(std::size(pieces)))]);
    qsizetype total = 0;
    for (const QString& name : ListAnchors(mixed))
        total += name.size();
    // Every value stops before the next marker's "<", so no two values overlap and their total
    // length stays within the page.
    EXPECT_LE(total, mixed.size());
}

TEST(ListAnchors, NamesUpToTheCap)
{
    const QString longest(MaxAnchorNameLength, u'n');
    EXPECT_EQ(ListAnchors(AnchorMarker + longest + S("\"></A>")), QStringList{longest});
    // One character past the cap drops the name entirely rather than cutting it to the cap.
    EXPECT_EQ(ListAnchors(AnchorMarker + longest + S("n\"></A>")), QStringList());
}

struct SortCase {
    const char* name;
    QStringList names;
    QStringList expected;
};

class SortedAnchorNamesTable : public ::testing::TestWithParam<SortCase> { };

TEST_P(SortedAnchorNamesTable, SortsLikeTheListBox)
{
    EXPECT_EQ(SortedAnchorNames(GetParam().names), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortedAnchorNamesTable,
    ::testing::Values(
        SortCase{"Alphabetical", {S("b"), S("a")}, {S("a"), S("b")}},
        SortCase{
            "CaseLeftAside", {S("Zeta"), S("alfa"), S("Beta")}, {S("alfa"), S("Beta"), S("Zeta")}},
        SortCase{"DuplicatesKept", {S("x"), S("a"), S("x")}, {S("a"), S("x"), S("x")}},
        SortCase{"Empty", {}, {}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace

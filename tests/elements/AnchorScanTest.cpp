#include "elements/AnchorScan.h"
#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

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

INSTANTIATE_TEST_SUITE_P(
    Cases, ListAnchorsTable,
    ::testing::Values(
        ScanCase{"Plain", "<P><A NAME=\"top\"></A>", {S("top")}},
        ScanCase{"RunEndsAtFirstClose", "<A NAME=\"x\" TITLE=\"y\">", {S("x\" TITLE=\"y")}},
        ScanCase{"DocumentOrder", "<A NAME=\"b\">1</A><A NAME=\"a\">2</A>", {S("b"), S("a")}},
        ScanCase{"DuplicatesKept", "<A NAME=\"x\"><A NAME=\"x\">", {S("x"), S("x")}},
        ScanCase{"LowerCaseNotFound", "<a name=\"x\"><A name=\"y\">", {}},
        ScanCase{"UnquotedNotFound", "<A NAME=x>", {}},
        ScanCase{"TwoBlanksNotFound", "<A  NAME=\"x\">", {}}, ScanCase{"NoDocument", "", {}},
        ScanCase{"NoCloseRunsToTheEnd", "<A NAME=\"abcdef", {S("abcd")}},
        ScanCase{"EmptyNameNotListed", "<A NAME=\"\"><A NAME=\"k\">", {S("k")}},
        ScanCase{"ShortRunNotListed", "<A NAME=\"><A NAME=\"k\">", {S("k")}},
        ScanCase{"OneCharacterRunNotListed", "<A NAME=\"x>", {}},
        ScanCase{"MarkerAtTheEnd", "text <A NAME=\"", {}},
        ScanCase{"MarkerInsideAName", "<A NAME=\"a<A NAME=\"b\">", {S("a<A NAME=\"b"), S("b")}},
        ScanCase{"AccentsAndBreaks",
                 "<A NAME=\"perch\xc3\xa9\">\r\n<A NAME=\"l\xc3\xac\">",
                 {S("perch\xc3\xa9"), S("l\xc3\xac")}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ListAnchors, LeavesTheTextAlone)
{
    const QString document = S("<A NAME=\"a\"></A> tail");
    const QString copy = document;
    ListAnchors(document);
    EXPECT_EQ(document, copy);
}

// The scan as it reads step by step: find the marker, cut the text after its "<", take the
// run from the first double quote to the first ">", go on with the cut text.
QStringList StepByStep(QString text)
{
    const QString marker = AnchorMarker;
    QStringList names;
    for (qsizetype found = text.indexOf(marker); found >= 0; found = text.indexOf(marker)) {
        text = text.mid(found + 1);
        const qsizetype quote = text.indexOf(u'"');
        const qsizetype close = quote < 0 ? -1 : text.indexOf(u'>', quote);
        const QString run = quote < 0 ? QString()
            : close < 0               ? text.mid(quote)
                                      : text.mid(quote, close + 1 - quote);
        if (run.size() > 3)
            names.append(run.mid(1, run.size() - 3));
    }
    return names;
}

TEST(ListAnchors, AgreesWithTheStepByStepScanOnMixedText)
{
    const char* const pieces[] = {"<A NAME=\"", "<A NAME=", "\"",   ">",          "x",
                                  "ab",         " ",        "\r\n", "<a name=\"", "</A>"};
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
            const QString text = QString(lead, u'"') + S("<A NAME=\"n\">") + QString(trail, u'<');
            ASSERT_EQ(ListAnchors(text), QStringList{S("n")}) << lead << " " << trail;
        }
    }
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

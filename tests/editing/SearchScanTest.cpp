#include "editing/SearchScan.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>

namespace {

// A text searched the way the editor searches it: forward the first match that starts in the
// slice, backward the last one; a match may run past the slice's end.
struct FakeText {
    QByteArray text;
    QByteArray needle;
    qint64 finds = 0;

    SearchScan::Source source()
    {
        SearchScan::Source s;
        s.find = [this](qint64 from, qint64 to) -> ByteMatch {
            ++finds;
            if (from < to) {
                const qint64 at = text.indexOf(needle, from);
                return at >= 0 && at < to ? ByteMatch{at, at + needle.size()} : ByteMatch{};
            }
            const qint64 at = text.lastIndexOf(needle, from - 1);
            return at >= to ? ByteMatch{at, at + needle.size()} : ByteMatch{};
        };
        s.sliceEnd = [](qint64 pos, qint64 bytes, bool backward) {
            return backward ? pos - bytes : pos + bytes;
        };
        s.nextChar = [](qint64 pos) { return pos + 1; };
        return s;
    }
};

QList<ByteMatch> all(SearchScan& scan, QList<ByteMatch>& seen)
{
    while (!scan.run(1000)) { }
    return seen;
}

TEST(SearchScan, VisitsEveryMatchOnceAcrossSliceEnds)
{
    // Needles straddling every boundary a slice of the smallest size could have.
    FakeText t;
    t.needle = "<B>";
    // Slices halve from the first size down to the smallest: every slice ends at a multiple of
    // the smallest size.
    constexpr qint64 Blocks = 2 * SearchScan::FirstSliceBytes / SearchScan::SmallestSlice;
    t.text = QByteArray(Blocks * SearchScan::SmallestSlice, '.');
    QList<qint64> places;
    for (qint64 k = 1; k < Blocks; ++k) {
        places << k * SearchScan::SmallestSlice - 1;
        t.text.replace(k * SearchScan::SmallestSlice - 1, 3, "<B>");
    }
    t.text.replace(0, 3, "<B>");
    places.prepend(0);
    QList<ByteMatch> seen;
    SearchScan scan(t.source(), 0, t.text.size(), [&seen](const ByteMatch& m) {
        seen << m;
        return true;
    });
    // A clock that makes every slice slow: the slices shrink to the smallest size.
    qint64 now = 0;
    scan.setClock([&now] { return now += 50; });
    all(scan, seen);
    ASSERT_EQ(seen.size(), places.size());
    for (qsizetype i = 0; i < places.size(); ++i)
        EXPECT_EQ(seen[i].start, places[i]);
    EXPECT_EQ(scan.sliceBytes(), SearchScan::SmallestSlice);
    EXPECT_EQ(scan.visited(), places.size());
    EXPECT_FALSE(scan.stoppedByVisit());
}

TEST(SearchScan, StopsAtTheBudgetAndGoesOnWhereItStopped)
{
    FakeText t;
    t.needle = "ab";
    t.text = QByteArray(1024 * 1024, 'x');
    for (qint64 i = 0; i < t.text.size(); i += 1000)
        t.text.replace(i, 2, "ab");
    const qint64 expected = t.text.count("ab");
    qint64 now = 0;
    SearchScan scan(t.source(), 0, t.text.size(), [](const ByteMatch&) { return true; });
    scan.setClock([&now] { return now += 7; });  // each look at the clock, 7 ms later
    int runs = 0;
    int last = 0;
    while (!scan.run(20)) {
        ++runs;
        EXPECT_GE(scan.percent(), last);
        last = scan.percent();
        ASSERT_LT(runs, 10000);
    }
    EXPECT_GT(runs, 3);  // it did give the window its turn
    EXPECT_EQ(scan.percent(), 100);
    EXPECT_EQ(scan.visited(), expected);
}

TEST(SearchScan, QuickSlicesGrow)
{
    FakeText t;
    t.needle = "z";
    t.text = QByteArray(16 * 1024 * 1024, 'x');
    SearchScan scan(t.source(), 0, t.text.size(), [](const ByteMatch&) { return true; });
    scan.setClock([] { return qint64(0); });  // every slice takes no time
    scan.run(1);  // the budget never runs out: the whole range in one go
    EXPECT_TRUE(scan.ended());
    EXPECT_GT(scan.sliceBytes(), SearchScan::FirstSliceBytes);
    EXPECT_LT(t.finds, 20);
}

TEST(SearchScan, EmptyMatchesArePassedByOneCharacter)
{
    // An empty match at the start of each line, as "^" gives.
    const QByteArray text = "uno\ndue\n\ntre";
    SearchScan::Source s;
    s.find = [&text](qint64 from, qint64 to) -> ByteMatch {
        for (qint64 p = from; p < to; ++p) {
            if (p == 0 || text[p - 1] == '\n')
                return {p, p};
        }
        return {};
    };
    s.sliceEnd = [](qint64 pos, qint64 bytes, bool) { return pos + bytes; };
    s.nextChar = [](qint64 pos) { return pos + 1; };
    QList<qint64> starts;
    SearchScan scan(s, 0, text.size(), [&starts](const ByteMatch& m) {
        starts << m.start;
        return true;
    });
    scan.run(1000);
    EXPECT_TRUE(scan.ended());
    EXPECT_EQ(starts, (QList<qint64>{0, 4, 8, 9}));
}

TEST(SearchScan, BackwardFindsTheNearestMatchFirstAndAVisitCanStop)
{
    FakeText t;
    t.needle = "ab";
    t.text = "ab..ab..ab..";
    QList<qint64> starts;
    SearchScan back(t.source(), 9, 0, [&starts](const ByteMatch& m) {
        starts << m.start;
        return starts.size() < 2;
    });
    back.run(1000);
    EXPECT_TRUE(back.ended());
    EXPECT_TRUE(back.stoppedByVisit());
    EXPECT_EQ(starts, (QList<qint64>{8, 4}));

    SearchScan none(t.source(), 0, 0, [](const ByteMatch&) { return true; });
    EXPECT_TRUE(none.ended());
    EXPECT_EQ(none.percent(), 100);
}

}  // namespace

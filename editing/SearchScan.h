#pragma once

#include <QtGlobal>
#include <functional>

// A match as byte positions of the document: [start, end).
struct ByteMatch {
    qint64 start = -1;
    qint64 end = -1;
    bool found() const { return start >= 0; }
    bool operator==(const ByteMatch&) const = default;
};

// A search through a range of the document done a slice at a time, so that a huge page or a
// slow regular expression never holds the window up: each run() goes on only until its time
// budget is spent, and the caller shows the progress, lets the events through and runs it again
// (or drops it: Esc). Slices grow while they are quick and shrink when they are slow.
//
// Forward it visits every match from `from` up to `to` in order, each starting where the last
// one ended (after an empty match, one character on); backward (`to` < `from`) it visits the
// matches that start before `from`, the last one first.
class SearchScan {
public:
    struct Source {
        // Forward: the first match that starts in [from, to). Backward (`from` > `to`): the last
        // one that starts in [to, from). A match may end past the slice; a slice always ends
        // where sliceEnd said, so a match that cannot cross lines is never cut.
        std::function<ByteMatch(qint64 from, qint64 to)> find;
        // Where a slice of about `bytes` that begins at `pos` ends, always past `pos`
        // (backward: before it), for example at a line start.
        std::function<qint64(qint64 pos, qint64 bytes, bool backward)> sliceEnd;
        // The position one character after `pos`.
        std::function<qint64(qint64 pos)> nextChar;
    };
    // Called for each match in turn; returning false stops the scan at that match.
    using Visit = std::function<bool(const ByteMatch&)>;

    SearchScan(Source source, qint64 from, qint64 to, Visit visit);

    // Scans slices until the range is done, a visit stops it or `budgetMs` has passed (at least
    // one slice runs). True when the scan has ended.
    bool run(qint64 budgetMs);
    bool ended() const { return ended_; }
    // Whether a visit stopped the scan (otherwise it reached the end of its range).
    bool stoppedByVisit() const { return stopped_; }
    // How far the scan has come through its range, 0 to 100.
    int percent() const;
    // The matches visited so far.
    qint64 visited() const { return visited_; }
    // The bytes the next slice will take.
    qint64 sliceBytes() const { return sliceBytes_; }

    // Milliseconds from some fixed moment; tests put a clock of their own here.
    void setClock(std::function<qint64()> nowMs) { now_ = std::move(nowMs); }

    // Slices aim at about this many milliseconds, between these sizes.
    static constexpr qint64 SliceTargetMs = 10;
    static constexpr qint64 FirstSliceBytes = 64 * 1024;
    static constexpr qint64 SmallestSlice = 4 * 1024;
    static constexpr qint64 LargestSlice = 64 * 1024 * 1024;

private:
    bool backward() const { return to_ < from_; }
    // Scans [pos_, sliceTo); false when a visit stopped the scan.
    bool scanSlice(qint64 sliceTo);
    void adapt(qint64 elapsedMs);

    Source source_;
    qint64 from_;
    qint64 to_;
    qint64 pos_;
    Visit visit_;
    std::function<qint64()> now_;
    qint64 sliceBytes_ = FirstSliceBytes;
    qint64 visited_ = 0;
    bool ended_ = false;
    bool stopped_ = false;
};

/*
 * Drives a search as a sequence of time-boxed slices. run() asks the source where each slice ends,
 * scanSlice() walks the matches in it and moves pos_ on, and adapt() resizes the next slice from
 * how long this one took. All matching and slicing is left to the Source callbacks; the scan keeps
 * only positions, counts and the clock.
 */
#include "editing/SearchScan.h"

#include <QElapsedTimer>
#include <algorithm>
#include <memory>

SearchScan::SearchScan(Source source, qint64 from, qint64 to, Visit visit)
    : source_(std::move(source))
    , from_(from)
    , to_(to)
    , pos_(from)
    , visit_(std::move(visit))
{
    // The timer is held by the lambda through a shared pointer, so it lives as long as the clock
    // function.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    now_ = [clock] { return clock->elapsed(); };
    ended_ = from == to;
}

int SearchScan::percent() const
{
    const qint64 total = backward() ? from_ - to_ : to_ - from_;
    const qint64 done = backward() ? from_ - pos_ : pos_ - from_;
    return total <= 0 ? 100 : int(std::clamp<qint64>(done * 100 / total, 0, 100));
}

bool SearchScan::run(qint64 budgetMs)
{
    const qint64 started = now_();
    while (!ended_) {
        const qint64 sliceStarted = now_();
        qint64 sliceTo = source_.sliceEnd(pos_, sliceBytes_, backward());
        // Clamping makes each slice move at least one byte and never go past `to`, so the loop
        // ends even if sliceEnd returns `pos` itself.
        sliceTo = backward() ? std::clamp(sliceTo, to_, pos_ - 1)
                             : std::clamp(sliceTo, pos_ + 1, to_);
        if (!scanSlice(sliceTo)) {
            ended_ = stopped_ = true;
            break;
        }
        ended_ = pos_ == to_;
        const qint64 now = now_();
        adapt(now - sliceStarted);
        if (now - started >= budgetMs)
            break;
    }
    return ended_;
}

bool SearchScan::scanSlice(qint64 sliceTo)
{
    if (backward()) {
        // Each match found ends the next search: the one before it starts earlier.
        for (ByteMatch m = source_.find(pos_, sliceTo); m.found();
             m = source_.find(pos_, sliceTo)) {
            ++visited_;
            pos_ = m.start;
            if (!visit_(m))
                return false;
            // Backward, once a match starts at or before the slice end, the slice is done.
            if (pos_ <= sliceTo)
                break;
        }
        pos_ = sliceTo;
        return true;
    }
    qint64 next = pos_;
    while (next < sliceTo) {
        const ByteMatch m = source_.find(next, sliceTo);
        if (!m.found())
            break;
        ++visited_;
        // An empty match is passed by one character, or the next search would find it again.
        next = m.end > m.start ? m.end : source_.nextChar(m.end);
        pos_ = std::min(next, to_);
        if (!visit_(m))
            return false;
    }
    // Forward, pos_ ends at the slice end. If a match ran beyond the slice, pos_ ends past it
    // instead, but never beyond `to`.
    pos_ = std::min(std::max(next, sliceTo), to_);
    return true;
}

void SearchScan::adapt(qint64 elapsedMs)
{
    // With the 10 ms target, a slice under about 3.3 ms doubles the size and one over 20 ms halves
    // it, kept within 4 KB and 64 MB.
    if (elapsedMs * 3 < SliceTargetMs)
        sliceBytes_ = std::min(sliceBytes_ * 2, LargestSlice);
    else if (elapsedMs > 2 * SliceTargetMs)
        sliceBytes_ = std::max(sliceBytes_ / 2, SmallestSlice);
}

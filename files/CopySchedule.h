#pragma once

#include <QtGlobal>
#include <optional>

// When the recovery copy is due: a short quiet time after the last change, but never later
// than a longest wait after the first change not yet copied, so an author typing steadily
// still has a copy every few seconds. Times are milliseconds of any steady clock.
class CopySchedule {
public:
    CopySchedule(qint64 quietMs, qint64 longestWaitMs)
        : quiet_(quietMs)
        , longest_(longestWaitMs)
    {
    }

    // A change at `now`.
    void changed(qint64 now)
    {
        if (!first_)
            first_ = now;
        last_ = now;
    }
    // The copy was taken (or is not needed): nothing is waiting.
    void taken() { first_.reset(); }

    bool waiting() const { return first_.has_value(); }
    // When the copy is due; only while waiting.
    qint64 dueAt() const { return qMin(last_ + quiet_, *first_ + longest_); }
    bool due(qint64 now) const { return waiting() && now >= dueAt(); }

private:
    qint64 quiet_;
    qint64 longest_;
    std::optional<qint64> first_;
    qint64 last_ = 0;
};

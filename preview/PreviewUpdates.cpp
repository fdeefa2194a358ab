/*
 * Numbers copies in lastTaken_ and lets one load run at a time; prepared and loaded drop any copy
 * whose number is no longer the latest.
 */
#include "preview/PreviewUpdates.h"

quint64 PreviewUpdates::taken()
{
    return ++lastTaken_;
}

bool PreviewUpdates::prepared(quint64 number)
{
    if (number != lastTaken_)
        return false;
    if (loading_) {
        waiting_ = number;
        return false;
    }
    loading_ = true;
    return true;
}

quint64 PreviewUpdates::loaded()
{
    loading_ = false;
    const quint64 next = waiting_;
    waiting_ = 0;
    if (next == 0 || next != lastTaken_)
        return 0;
    loading_ = true;
    return next;
}

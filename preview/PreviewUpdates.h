#pragma once

#include <QtGlobal>

// Which copy of the text the engine gets, so that it never falls behind the author: copies are
// numbered as they are taken and prepared away from the editor; the engine loads one at a time,
// and of the copies prepared meanwhile only the newest waits for it. A copy older than the last
// one taken is dropped as soon as it is ready.
class PreviewUpdates {
public:
    // A copy of the text was taken; its number.
    quint64 taken();
    // Copy `number` is ready. True: give it to the engine now. False: it is stale and dropped,
    // or it waits for the load in progress (waiting() says which).
    bool prepared(quint64 number);
    // The engine has finished its load: the number of the waiting copy to give it now, or 0.
    quint64 loaded();

    quint64 waiting() const { return waiting_; }
    bool loading() const { return loading_; }

private:
    quint64 lastTaken_ = 0;
    quint64 waiting_ = 0;
    bool loading_ = false;
};

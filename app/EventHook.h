#pragma once

#include <QObject>
#include <functional>

class QEvent;

// Runs a function for every event of one object, which still gets the event itself. Owned by
// the watched object, so it goes with it.
class EventHook final : public QObject {
public:
    EventHook(QObject* watched, std::function<void(QEvent*)> onEvent)
        : QObject(watched)
        , onEvent_(std::move(onEvent))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        onEvent_(event);
        return false;
    }

private:
    std::function<void(QEvent*)> onEvent_;
};

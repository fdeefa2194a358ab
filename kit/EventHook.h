#pragma once

#include <QObject>
#include <functional>
#include <type_traits>

class QEvent;

// Runs a function for every event of one object. A function returning void lets the object
// still get the event; one returning bool keeps the event from it by returning true. Owned by
// the watched object, so it goes with it.
class EventHook final : public QObject {
public:
    template <typename F> EventHook(QObject* watched, F onEvent)
        : QObject(watched)
    {
        if constexpr (std::is_same_v<std::invoke_result_t<F, QEvent*>, bool>)
            filter_ = std::move(onEvent);
        else
            filter_ = [f = std::move(onEvent)](QEvent* e) {
                f(e);
                return false;
            };
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return filter_(event); }

private:
    std::function<bool(QEvent*)> filter_;
};

// A value whose subscribers hear its current state at once, and then every change.
#pragma once

#include "engine/core/event.h"

namespace Engine {

template <class T>
class Observable {
public:
    using Handler = typename Event<const T&>::Handler;

    explicit Observable(T initial = {}) : value(std::move(initial)) {}

    const T& Value() const { return value; }
    void SetValue(T next) {
        if (next == value) return;
        value = next;
        changed.Raise(next);
    }

    Subscription Subscribe(Handler handler) {
        handler(value);
        return changed.Subscribe(std::move(handler));
    }
    void Add(const Object& owner, Handler handler) {
        handler(value);
        changed.Add(owner, std::move(handler));
    }

private:
    T value;
    Event<const T&> changed;
};

}  // namespace Engine

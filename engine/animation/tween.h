// A change spread over time. The engine runs it; it ends early when its owner is destroyed or released, or
// when it is killed. A `Tween` only refers to it, and may be dropped.
#pragma once

#include <functional>
#include <memory>

#include "engine/animation/easing.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

namespace Engine {

class Node;

class Tween {
public:
    Tween() = default;

    // Calls `apply` each frame with the eased progress, and last with exactly 1, even when the length is 0.
    // Unless told otherwise it uses game time and Ease::OutQuad.
    static Tween Start(Object& owner, float seconds, std::function<void(float)> apply);

    template <class T, class Setter>
    static Tween Value(Object& owner, T from, T to, float seconds, Setter set) {
        return Start(owner, seconds, [=](float t) { set(Lerp(from, to, t)); });
    }

    // These start from where the node is now.
    static Tween Position(Node& node, Vec2 to, float seconds);
    static Tween LocalPosition(Node& node, Vec2 to, float seconds);
    static Tween Scale(Node& node, Vec2 to, float seconds);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetUnscaled(bool unscaled = true) const;
    // Not called for a tween that ends early.
    Tween OnComplete(std::function<void()> action) const;

    bool IsActive() const;
    // Stops where it is.
    void Kill() const;
    // Ends when the tween does, however that happens.
    Task<> Wait() const;

    struct State;

private:
    std::weak_ptr<State> state;
};

}  // namespace Engine

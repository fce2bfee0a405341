/*
 * Runs all tweens from one list, stepped by the frame loop's animating phase. The list owns each
 * state and a Tween refers to it weakly, so setters and Kill do nothing once the state is gone.
 * Ended tweens are only marked during a step and erased after it, which lets callbacks start or
 * kill tweens while the list is walked.
 */
#include "engine/animation/tween.h"

#include <vector>

#include "engine/core/completion_source.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/node.h"

namespace Engine {

struct Tween::State {
    Handle<Object> Owner;
    float Length = 0;
    std::function<void(float)> Apply;
    std::function<void()> Completed;
    Ease Curve = Ease::OutQuad;
    // Negative during the delay.
    float Elapsed = 0;
    bool Unscaled = false;
    bool Ended = false;
    CompletionSource<> End;
};

namespace {

// May run twice for one tween, as when Completed kills it and Advance then finishes it, hence the
// Try.
void Finish(Tween::State& tween) {
    tween.Ended = true;
    tween.End.TrySetResult();
}

void Advance(Tween::State& tween) {
    if (tween.Ended) return;
    if (!tween.Owner) return Finish(tween);

    tween.Elapsed += tween.Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // The time left over from the delay counts: after a delay of 0.5 seconds, frames of 0.2 give
    // -0.3, -0.1 and then a first Apply at 0.1.
    if (tween.Elapsed < 0) return;
    // Also true at once for a length of 0, which keeps the division below from dividing by zero.
    const bool arrived = tween.Elapsed >= tween.Length;
    tween.Apply(arrived ? 1 : Eased(tween.Curve, tween.Elapsed / tween.Length));
    // Apply may have killed the tween, and then Completed must not be called.
    if (!arrived || tween.Ended) return;

    // Set before the callback, so that the tween is no longer active inside it; those who wait are
    // released after it.
    tween.Ended = true;
    if (tween.Completed) tween.Completed();
    Finish(tween);
}

class Runner {
public:
    static Runner& Instance() {
        // Never deleted, so the `this` held by the frame loop's callback stays valid.
        static Runner& runner = *new Runner;
        return runner;
    }

    void Add(std::shared_ptr<Tween::State> tween) { tweens.push_back(std::move(tween)); }

private:
    Runner() {
        FrameLoop::Animating().Add([this] { Step(); });
    }

    // Tweens started meanwhile begin with the next frame.
    void Step() {
        // Goes by index, since a callback that starts a tween may make the vector move its
        // elements.
        for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
            Tween::State& tween = *tweens[i];
            try {
                Advance(tween);
            } catch (...) {
                Log::Exception(std::current_exception());
                // Ending it keeps a failing callback from throwing again every frame, and releases
                // those who wait.
                Finish(tween);
            }
        }
        std::erase_if(tweens, [](const auto& tween) { return tween->Ended; });
    }

    std::vector<std::shared_ptr<Tween::State>> tweens;
};

}  // namespace

Tween Tween::Start(Object& owner, float seconds, std::function<void(float)> apply) {
    const auto started = std::make_shared<State>(owner, seconds, std::move(apply));
    Runner::Instance().Add(started);
    Tween tween;
    tween.state = started;
    return tween;
}

Tween Tween::Position(Node& node, Vec2 to, float seconds) {
    // The node is also the owner, which Advance checks before each Apply uses this reference.
    return Value(node, node.Position(), to, seconds, [&node](Vec2 value) { node.SetPosition(value); });
}

Tween Tween::LocalPosition(Node& node, Vec2 to, float seconds) {
    return Value(node, node.LocalPosition(), to, seconds,
                 [&node](Vec2 value) { node.SetLocalPosition(value); });
}

Tween Tween::Scale(Node& node, Vec2 to, float seconds) {
    return Value(node, node.LocalScale(), to, seconds, [&node](Vec2 value) { node.SetLocalScale(value); });
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto tween = state.lock()) tween->Curve = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto tween = state.lock()) tween->Elapsed = -seconds;
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (const auto tween = state.lock()) tween->Unscaled = unscaled;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
    if (const auto tween = state.lock()) tween->Completed = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && !tween->Ended && tween->Owner;
}

void Tween::Kill() const {
    if (const auto tween = state.lock()) Finish(*tween);
}

Task<> Tween::Wait() const {
    const auto tween = state.lock();
    return tween ? tween->End.Wait() : Task<>();
}

}  // namespace Engine

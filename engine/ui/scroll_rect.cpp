/*
 * Moves the content by drag and lets it glide on after release. The drag handlers place it
 * straight from the pointer, LateUpdate turns the movement it finds into Velocity, and Glide
 * spends that once no drag is on. Both ways measure against Travel through Overshoot, which
 * ignores an axis that is switched off. The content's local position and points local to the
 * viewport are treated as one space.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"

namespace Engine {
namespace {

// What is left, after one second, of a glide's speed and of the distance beyond an end.
constexpr float GlideLeft = 0.135f;
constexpr float OvershootLeft = 1e-5f;
// How much of the finger's movement beyond an end the content follows.
constexpr float Give = 0.35f;
constexpr float RestingSpeed = 5;
constexpr float RestingDistance = 0.5f;

}  // namespace

Vec2 ScrollRect::Axes() const {
    return {Horizontal ? 1 : 0, Vertical ? 1 : 0};
}

// The local positions of the content at which it covers the viewport. Content that is too small for that
// rests at the place its pivot names.
Rect ScrollRect::Travel() const {
    const Rect view = Viewport().LocalRect();
    const Rect inner = content->LocalRect();
    const Vec2 spare = glm::max(view.Size() - inner.Size(), 0.0f);
    // With both pivots centred, a view 400 high and content 1000 high give min 200 - 500 = -300
    // and max 300. Content 200 high has 200 to spare, so both are 200 - 100 - 100 = 0.
    const Vec2 min = view.Max - inner.Max - spare * (1.0f - content->Pivot());
    return {min, min + glm::max(inner.Size() - view.Size(), 0.0f)};
}

Vec2 ScrollRect::Overshoot(Vec2 position) const {
    const Rect travel = Travel();
    return (position - glm::clamp(position, travel.Min, travel.Max)) * Axes();
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vec2 moved = travel.Max - content->GetNode().LocalPosition();
    return {travel.Width() > 0 ? moved.x / travel.Width() : 0,
            travel.Height() > 0 ? moved.y / travel.Height() : 0};
}

void ScrollRect::SetNormalized(int axis, float value) {
    Vec2 position = content->GetNode().LocalPosition();
    // Travel's minimum lines up the top and right edges, so 1 means the top or the right, and the
    // fraction is reversed.
    position[axis] = Travel().At(Vec2(1 - value))[axis];
    content->GetNode().SetLocalPosition(position);
    Velocity[axis] = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    dragging = true;
    const Vec2 position = content->GetNode().LocalPosition();
    // Undoes the damping of OnDrag, so that content caught beyond an end does not jump: 35 beyond
    // counts as 100, which OnDrag turns back into 35.
    grabOffset =
        position + Overshoot(position) * (1 / Give - 1) - Viewport().ScreenToLocalPoint(event.Position);
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging) return;
    Node& moved = content->GetNode();
    const Vec2 wanted =
        glm::mix(moved.LocalPosition(), Viewport().ScreenToLocalPoint(event.Position) + grabOffset, Axes());
    moved.SetLocalPosition(wanted - Overshoot(wanted) * (Elastic ? 1 - Give : 1));
}

void ScrollRect::OnEndDrag(PointerEvent&) {
    dragging = false;
    if (!Inertia) StopMovement();
}

void ScrollRect::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollRect::Glide(float seconds) {
    Vec2 position = content->GetNode().LocalPosition() + Velocity * Axes() * seconds;
    const Vec2 overshoot = Overshoot(position);
    for (const int axis : {0, 1}) {
        // Raising to the power of the seconds makes the decay independent of the frame rate.
        Velocity[axis] *= std::pow(overshoot[axis] == 0 ? GlideLeft : OvershootLeft * OvershootLeft, seconds);
        if (std::abs(Velocity[axis]) < RestingSpeed) Velocity[axis] = 0;
        const bool springs = Elastic && std::abs(overshoot[axis]) > RestingDistance;
        // A factor of 1 lands exactly on the end. While springing, 0.1 seconds leaves about 32 of
        // 100.
        position[axis] -= overshoot[axis] * (springs ? 1 - std::pow(OvershootLeft, seconds) : 1);
    }
    if (position != content->GetNode().LocalPosition()) content->GetNode().SetLocalPosition(position);
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!dragging) Glide(seconds);

    // Measured from the anchors, so a shift of the anchor point alone does not count as scrolling.
    const Vec2 moved = content->AnchoredPosition() - std::exchange(lastPosition, content->AnchoredPosition());
    // At 60 frames a second each frame weighs a quarter, which evens out jerky pointer movement.
    if (dragging && seconds > 0) Velocity = Lerp(Velocity, moved / seconds, std::min(seconds * 15, 1.0f));
    if (moved != Vec2(0)) OnValueChanged.Raise(NormalizedPosition());
}

}  // namespace Engine

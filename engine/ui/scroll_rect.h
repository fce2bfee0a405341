// A scroll list. Its node's rectangle is the viewport, and a child, the content, moves inside it with the
// finger, glides on, and springs back from beyond its ends. It runs while the game is paused.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class ScrollRect : public WithRect<Component>, public DragHandler {
public:
    explicit ScrollRect(RectTransform& content) : content(&content) {}

    bool Horizontal = false;
    bool Vertical = true;
    bool Inertia = true;
    // Whether the content can be pulled beyond its ends.
    bool Elastic = true;
    // The glide, in units a second.
    Vec2 Velocity{0};
    // Raised with the normalized position in each frame in which the content has moved.
    Event<Vec2> OnValueChanged;

    RectTransform& Content() const { return *content; }
    RectTransform& Viewport() const { return GetRect(); }
    bool IsDragging() const { return dragging; }
    void StopMovement() { Velocity = Vec2(0); }

    // 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void LateUpdate() override;
    void Glide(float seconds);
    void SetNormalized(int axis, float value);
    Vec2 Axes() const;
    Rect Travel() const;
    Vec2 Overshoot(Vec2 position) const;

    RectTransform* content;
    bool dragging = false;
    Vec2 grabOffset{0};
    Vec2 lastPosition{0};
};

}  // namespace Engine

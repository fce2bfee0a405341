// A minimal drag scroller that reports every movement. Without content it only reports.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/widgets/prelude.h"

namespace Tamble::UI {

// Its own rectangle is the viewport.
class TambleScrollView : public WithRect<Component>, public DragHandler {
public:
    RectTransform* Content = nullptr;
    bool Vertical = true;
    bool Horizontal = false;
    float ScrollSpeed = 1;
    bool UseInertia = false;
    // What the glide keeps of its speed each frame.
    float InertiaDecay = 0.95f;

    // Raised before the content moves.
    Event<Vec2> OnScroll;
    Event<> OnBeginScroll, OnEndScroll;

    bool IsDragging() const { return isDragging; }
    void Scroll(Vec2 delta);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    void Update() override;
    Vec2 MovementTo(Vec2 pointer) const;
    void KeepContentInView();

    Vec2 lastDragPosition{0}, velocity{0};
    bool isDragging = false;
};

}  // namespace Tamble::UI

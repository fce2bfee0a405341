/*
 * Moves its content with the pointer, and can let it glide on after release. Drags and the glide
 * both go through Scroll, and Update then clamps the content to the viewport.
 */
#include "game/ui/widgets/tamble_scroll_view.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Tamble::UI {

void TambleScrollView::OnBeginDrag(PointerEvent& event) {
    OnBeginScroll.Raise();
    isDragging = true;
    velocity = Vec2(0);
    lastDragPosition = event.Position;
}

void TambleScrollView::OnDrag(PointerEvent& event) {
    Scroll(MovementTo(event.Position) * ScrollSpeed);
    lastDragPosition = event.Position;
}

void TambleScrollView::OnEndDrag(PointerEvent& event) {
    OnEndScroll.Raise();
    isDragging = false;
    // Only the movement since the last drag event counts, and a frame time of 0 gives no speed.
    velocity = Time::DeltaTime() > 0 ? MovementTo(event.Position) / Time::DeltaTime() : Vec2(0);
}

Vec2 TambleScrollView::MovementTo(Vec2 pointer) const {
    // The flags act as 1 or 0: with only Vertical set, (5, 8) becomes (0, 8).
    return (pointer - lastDragPosition) * Vec2(Horizontal, Vertical);
}

void TambleScrollView::Scroll(Vec2 delta) {
    OnScroll.Raise(delta);
    if (Content) Content->SetAnchoredPosition(Content->AnchoredPosition() + delta);
}

void TambleScrollView::Update() {
    if (!isDragging && UseInertia) {
        if (glm::length(velocity) <= 0.01f) velocity = Vec2(0);
        if (velocity != Vec2(0)) Scroll(velocity * Time::DeltaTime());
        velocity *= InertiaDecay;
    }
    if (Content) KeepContentInView();
}

void TambleScrollView::KeepContentInView() {
    // Content of 800 in a view of 500 may move by 300; content that fits stays at 0.
    const Vec2 surplus = glm::max(Content->Size() - GetRect().Size(), 0.0f);
    Vec2 position = Content->AnchoredPosition();
    if (Vertical) position.y = std::clamp(position.y, 0.0f, surplus.y);
    if (Horizontal) position.x = std::clamp(position.x, -surplus.x, 0.0f);
    Content->SetAnchoredPosition(position);
}

}  // namespace Tamble::UI

/*
 * Keeps a rectangle's size and its node's position in step with anchors that are fractions of the
 * parent's rectangle. The setters for anchors, pivot and size end in Anchor, which stores the four
 * inputs and calls Refresh to derive the rest. Refresh then runs down the children that have
 * rectangles, and stops wherever a rectangle comes out unchanged.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace Engine {

RectTransform& RectTransform::Of(Node& node) {
    RectTransform* const found = node.Get<RectTransform>();
    return found ? *found : node.Add<RectTransform>().Refresh();
}

RectTransform& RectTransform::Place(Alignment anchor, Vec2 offset, Vec2 newSize) {
    const Vec2 point = ToFraction(anchor);
    return Anchor(point, point, point, newSize).SetAnchoredPosition(offset);
}

RectTransform& RectTransform::Stretch(Edges margins) {
    // The offset is to the pivot, not to a corner. With margins of 10 left and 30 right, a centred
    // pivot and a parent 200 wide, it is 10 - 40 * 0.5 = -10 and the width is 160, so the
    // rectangle runs from -90 to 70 about the parent's centre.
    const Vec2 offset = Vec2(margins.Left, margins.Bottom) - margins.Total() * pivot;
    return Anchor(Vec2(0), Vec2(1), pivot, -margins.Total()).SetAnchoredPosition(offset);
}

RectTransform& RectTransform::StretchAcross(Alignment anchor, float offsetY, float height, float margin) {
    const float level = ToFraction(anchor).y;
    return Anchor({0, level}, {1, level}, {0.5f, level}, {-2 * margin, height})
        .SetAnchoredPosition({0, offsetY});
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    return Anchor(min, max, pivot, sizeDelta);
}

RectTransform& RectTransform::SetPivot(Vec2 value) {
    return Anchor(anchorMin, anchorMax, value, sizeDelta);
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 value) {
    GetNode().SetLocalPosition(anchorPoint + value);
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 value) {
    return Anchor(anchorMin, anchorMax, pivot, value);
}

RectTransform& RectTransform::SetSize(Vec2 value) {
    return value == size ? *this : SetSizeDelta(value - AnchorArea().Size());
}

Rect RectTransform::ScreenRect() const {
    return Canvas::WorldToScreen(GetNode()).Bounds(WorldRect());
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    const Affine& world = GetNode().World();
    // A node scaled to zero has no inverse to bring the point into its space, so it contains
    // nothing.
    return world.Determinant() != 0 && LocalRect().Contains(world.Inverse().Point(point));
}

Vec2 RectTransform::ScreenToLocalPoint(Vec2 screenPoint) const {
    return (Canvas::WorldToScreen(GetNode()) * GetNode().World()).Inverse().Point(screenPoint);
}

void RectTransform::OnParentChanged(bool keptWorldPlacement) {
    // Taking the new parent's anchor point first leaves Refresh no shift to follow, so the node
    // stays where it is and its anchored position changes instead.
    if (keptWorldPlacement) anchorPoint = AnchorArea().At(pivot);
    Refresh();
}

Rect RectTransform::AnchorArea() const {
    const Node* parent = GetNode().Parent();
    const RectTransform* outer = parent ? parent->Get<RectTransform>() : nullptr;
    return outer ? Rect{outer->LocalRect().At(anchorMin), outer->LocalRect().At(anchorMax)} : Rect{};
}

RectTransform& RectTransform::Anchor(Vec2 min, Vec2 max, Vec2 newPivot, Vec2 delta) {
    if (min != anchorMin || max != anchorMax || newPivot != pivot || delta != sizeDelta) NoteChange();
    anchorMin = min;
    anchorMax = max;
    pivot = newPivot;
    sizeDelta = delta;
    return Refresh();
}

// Follows the anchors to where they are now, and passes a changed rectangle on to the children, whose layout
// reads it.
RectTransform& RectTransform::Refresh() {
    const Rect area = AnchorArea();
    size = area.Size() + sizeDelta;
    if (const Vec2 point = area.At(pivot); point != anchorPoint) {
        // Must be read before anchorPoint is replaced, since it is measured from it.
        const Vec2 anchored = AnchoredPosition();
        anchorPoint = point;
        SetAnchoredPosition(anchored);
    }
    // Stores the new rectangle while comparing the old one, which ends the descent when nothing
    // changed.
    if (std::exchange(toldToChildren, LocalRect()) == LocalRect()) return *this;
    // What is drawn in the rectangle changes with it, and the children's layout reads it.
    NoteChange();
    for (Node* child : GetNode().Children()) {
        if (RectTransform* inner = child->Get<RectTransform>()) {
            child->NoteChange();
            inner->Refresh();
        }
    }
    return *this;
}

}  // namespace Engine

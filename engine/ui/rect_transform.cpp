#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace Engine {

RectTransform& RectTransform::Of(Node& node) {
    RectTransform* const found = node.Get<RectTransform>();
    return found ? *found : node.Add<RectTransform>().Refresh();
}

RectTransform& RectTransform::Place(Alignment anchor, Vec2 offset, Vec2 newSize) {
    anchorMin = anchorMax = pivot = ToFraction(anchor);
    return SetSizeDelta(newSize).SetAnchoredPosition(offset);
}

RectTransform& RectTransform::Stretch(Edges margins) {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    const Vec2 offset = Vec2(margins.Left, margins.Bottom) - margins.Total() * pivot;
    return SetSizeDelta(-margins.Total()).SetAnchoredPosition(offset);
}

RectTransform& RectTransform::StretchAcross(Alignment anchor, float offsetY, float height, float margin) {
    const float level = ToFraction(anchor).y;
    anchorMin = {0, level};
    anchorMax = {1, level};
    pivot = {0.5f, level};
    return SetSizeDelta({-2 * margin, height}).SetAnchoredPosition({0, offsetY});
}

RectTransform& RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    return Refresh();
}

RectTransform& RectTransform::SetPivot(Vec2 value) {
    pivot = value;
    return Refresh();
}

RectTransform& RectTransform::SetAnchoredPosition(Vec2 value) {
    GetNode().SetLocalPosition(anchorPoint + value);
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    return Refresh();
}

RectTransform& RectTransform::SetSize(Vec2 value) {
    return value == size ? *this : SetSizeDelta(value - AnchorArea().Size());
}

Rect RectTransform::ScreenRect() const {
    return Canvas::WorldToScreen(GetNode()).Bounds(WorldRect());
}

bool RectTransform::ContainsWorldPoint(Vec2 point) const {
    const Affine& world = GetNode().World();
    return world.Determinant() != 0 && LocalRect().Contains(world.Inverse().Point(point));
}

Vec2 RectTransform::ScreenToLocalPoint(Vec2 screenPoint) const {
    return (Canvas::WorldToScreen(GetNode()) * GetNode().World()).Inverse().Point(screenPoint);
}

void RectTransform::OnParentChanged(bool keptWorldPlacement) {
    if (keptWorldPlacement) anchorPoint = AnchorArea().At(pivot);
    Refresh();
}

Rect RectTransform::AnchorArea() const {
    const Node* parent = GetNode().Parent();
    const RectTransform* outer = parent ? parent->Get<RectTransform>() : nullptr;
    return outer ? Rect{outer->LocalRect().At(anchorMin), outer->LocalRect().At(anchorMax)} : Rect{};
}

// Follows the anchors to where they are now, and passes a changed rectangle on to the children.
RectTransform& RectTransform::Refresh() {
    const Rect area = AnchorArea();
    size = area.Size() + sizeDelta;
    if (const Vec2 point = area.At(pivot); point != anchorPoint) {
        const Vec2 anchored = AnchoredPosition();
        anchorPoint = point;
        SetAnchoredPosition(anchored);
    }
    if (std::exchange(toldToChildren, LocalRect()) == LocalRect()) return *this;
    // What is drawn in the rectangle changes with it.
    NoteChange();
    for (const Node* child : GetNode().Children()) {
        if (RectTransform* inner = child->Get<RectTransform>()) inner->Refresh();
    }
    return *this;
}

}  // namespace Engine

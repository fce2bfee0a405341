// Gives a node a rectangle, anchored in that of its parent. The node's position is the rectangle's pivot, so
// moving the node and moving the rectangle are the same thing. Units are the canvas's pixels, y up.
#pragma once

#include <cstdint>

#include "engine/render/sprite.h"
#include "engine/render/text_style.h"
#include "engine/scene/node.h"

namespace Engine {

class RectTransform final : public Component {
public:
    // The node's own, added when it has none: 100 x 100 in the middle of the parent.
    static RectTransform& Of(Node& node);

    // Puts the rectangle's `anchor` point at `offset` from the same point of the parent:
    // Place(Alignment::TopRight, {-40, -40}, {120, 120}).
    RectTransform& Place(Alignment anchor, Vec2 offset, Vec2 size);
    RectTransform& Place(Vec2 offsetFromCenter, Vec2 size) {
        return Place(Alignment::Center, offsetFromCenter, size);
    }
    // Fills the parent, but for the margins.
    RectTransform& Stretch(Edges margins = {});
    // As wide as the parent less `margin` on each side, held at its Top, Center or Bottom.
    RectTransform& StretchAcross(Alignment anchor, float offsetY, float height, float margin = 0);

    // Fractions of the parent's rectangle. Setting them or the pivot keeps the anchored position and size
    // delta.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    RectTransform& SetAnchor(Vec2 point) { return SetAnchors(point, point); }
    Vec2 Pivot() const { return pivot; }
    RectTransform& SetPivot(Vec2 value);

    // The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const { return GetNode().LocalPosition() - anchorPoint; }
    RectTransform& SetAnchoredPosition(Vec2 value);
    // How much larger the rectangle is than the space between its anchors.
    Vec2 SizeDelta() const { return sizeDelta; }
    RectTransform& SetSizeDelta(Vec2 value);

    Vec2 Size() const { return size; }
    float Width() const { return size.x; }
    float Height() const { return size.y; }
    RectTransform& SetSize(Vec2 value);
    RectTransform& SetWidth(float width) { return SetSize({width, size.y}); }
    RectTransform& SetHeight(float height) { return SetSize({size.x, height}); }

    // In the node's own space.
    Rect LocalRect() const { return Rect::FromSize(-pivot * size, size); }
    Rect WorldRect() const { return GetNode().World().Bounds(LocalRect()); }
    Rect ScreenRect() const;
    bool ContainsWorldPoint(Vec2 point) const;
    Vec2 ScreenToLocalPoint(Vec2 screenPoint) const;

    // The node's layout edition when a pass of layout last left its branch as it found it, with every visual
    // there telling its changes (Visual::LayoutReportsChanges); 0 otherwise. A branch still at that edition
    // is not laid out again. Every field above tells the node when it changes, and so does the parent's
    // rectangle.
    std::uint64_t SettledEdition = 0;
    // The default font's edition (Font::DefaultEdition) that the pass laid out under: texts that fit their
    // words measure with it.
    std::uint64_t SettledFonts = 0;

protected:
    void Awake() override { Refresh(); }
    void OnParentChanged(bool keptWorldPlacement) override;

private:
    Rect AnchorArea() const;
    RectTransform& Anchor(Vec2 min, Vec2 max, Vec2 newPivot, Vec2 delta);
    RectTransform& Refresh();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    // Derived from the above and the parent.
    Vec2 size{100};
    Vec2 anchorPoint{0};
    Rect toldToChildren;
};

// Mixed into the components that work on their node's rectangle.
template <class Base>
class WithRect : public Base {
public:
    using Base::Base;

    RectTransform& GetRect() const { return rect ? *rect : *(rect = &RectTransform::Of(this->GetNode())); }

private:
    mutable RectTransform* rect = nullptr;
};

}  // namespace Engine

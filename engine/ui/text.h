// A label that fills its node's rectangle. TextRenderer has the words, the style and the links.
#pragma once

#include "engine/render/text_renderer.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class Text : public WithRect<TextRenderer> {
public:
    using WithRect::WithRect;

    // Whether the rectangle takes the width, or the height, that the words need.
    Drawn<bool> FitWidth{this, false};
    Drawn<bool> FitHeight{this, false};
    // Needed for links.
    bool RaycastTarget = false;

    Rect Box() const override { return GetRect().LocalRect(); }
    bool CatchesPointerAt(Vec2 worldPoint) const override {
        return RaycastTarget && GetRect().ContainsWorldPoint(worldPoint);
    }
    void LayOutAfterChildren() override;
    // Its measure reads the default font, which tells no node when it changes, so one that fits its words is
    // laid out every pass.
    bool LayoutReportsChanges() const override { return !FitWidth && !FitHeight; }
};

}  // namespace Engine

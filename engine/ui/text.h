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
    // Its measure reads its words, style and rectangle, which tell the node, and the default font, which a
    // pass of layout looks at itself.
    bool LayoutReportsChanges() const override { return true; }
};

}  // namespace Engine

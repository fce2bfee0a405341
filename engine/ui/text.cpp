/*
 * Sizes a label to its words, on the axes set to fit.
 */
#include "engine/ui/text.h"

namespace Engine {

void Text::LayOutAfterChildren() {
    if (!FitWidth && !FitHeight) return;
    RectTransform& rect = GetRect();
    // Rounded up, as rounding down would leave too little room.
    const Vec2 needed = glm::ceil(PreferredSize(FitWidth ? 0 : rect.Width()));
    rect.SetSize({FitWidth ? needed.x : rect.Width(), FitHeight ? needed.y : rect.Height()});
}

}  // namespace Engine

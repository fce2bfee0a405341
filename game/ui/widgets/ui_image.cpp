/*
 * Gives an image its sprite and then its size: the sprite's own when there is no box, otherwise
 * one scaled evenly to fit.
 */
#include "game/ui/widgets/ui_image.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Tamble::UI {

void UIImage::SetSprite(const Sprite* sprite) {
    image->Sprite = sprite;
    if (UseUVCenter) SetUVCenter();
    // Without a sprite the present size of the rect is fitted instead.
    const Vec2 size = sprite ? sprite->Size : image->GetRect().Size();
    if (size.x <= 0 || size.y <= 0)
        return Log::ErrorOnce("A picture without a size cannot be fitted: " + GetNode().Path());
    image->GetRect().SetSize(baseSize.x == 0 || baseSize.y == 0 ? size : FittedSize(size));
}

// Both sides must be above 0. Take a 50x40 sprite and a first matching rule with SetSize 100x100:
// the shorter side becomes 100, giving 125x100. A 200x200 box takes that; a 110x110 box does not,
// so the sprite is scaled by 2.2 to 110x88. Later rules are not tried.
Vec2 UIImage::FittedSize(Vec2 size) const {
    const auto rule = std::ranges::find_if(MinSizeElements, [&](const MinSizeElement& range) {
        return (range.Min.x < size.x && size.x <= range.Max.x) ||
               (range.Min.y < size.y && size.y <= range.Max.y);
    });
    if (UseMinSize && rule != MinSizeElements.end()) {
        const Vec2 set = size * (size.x < size.y ? rule->SetSize.x / size.x : rule->SetSize.y / size.y);
        if (set.x <= baseSize.x && set.y <= baseSize.y) return set;
    }
    return size * std::min(baseSize.x / size.x, baseSize.y / size.y);
}

void UIImage::SetUVCenter() {
    if (image->Sprite) image->GetRect().SetPivot(image->Sprite->Pivot);
}

}  // namespace Tamble::UI

// Sizes an image so that whatever sprite it is given fits a box, keeping its proportions.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/ui/widgets/prelude.h"

namespace Tamble::UI {

class UIImage : public Component {
public:
    // A sprite with a side in (Min, Max] is first tried at SetSize, so that small ones need not fill the box.
    struct MinSizeElement {
        Vec2 Min, Max, SetSize;
    };

    // A box with a side of 0 switches fitting off.
    UIImage(Image& image, Vec2 baseSize) : image(&image), baseSize(baseSize) {}

    bool UseMinSize = false;
    std::vector<MinSizeElement> MinSizeElements;
    bool UseUVCenter = false;

    Image& GetImage() const { return *image; }
    const Sprite* GetSprite() const { return image->Sprite; }
    void SetSprite(const Sprite* sprite);
    // Puts the sprite's own pivot on the image's position.
    void SetUVCenter();

private:
    Vec2 FittedSize(Vec2 size) const;

    Image* image;
    Vec2 baseSize;
};

}  // namespace Tamble::UI

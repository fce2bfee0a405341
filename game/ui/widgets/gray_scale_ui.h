// Switches a group of images and texts between their colours and grey.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class GrayScaleUI : public Component {
public:
    std::vector<Image*> SpriteImages;
    std::vector<Text*> Texts;
    // Every image at or below these, hidden ones too.
    std::vector<Node*> Objects;
    Color DimmedTextColor = Colors::Gray;

    void Set(bool gray);
    bool IsGray() const { return isGray; }

private:
    bool isGray = false;
    std::vector<Color> originTextColors;
};

}  // namespace Brackmoor::Game

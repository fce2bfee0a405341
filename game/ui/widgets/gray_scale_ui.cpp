/*
 * Dims texts by colour and images by their grey flag.
 */
#include "game/ui/widgets/gray_scale_ui.h"

namespace Brackmoor::Game {

void GrayScaleUI::Set(bool gray) {
    isGray = gray;
    for (std::size_t i = 0; i < Texts.size(); ++i) {
        // Saved on first sight, before dimming. Colours match texts by index, so Texts may only
        // grow at its end.
        if (i == originTextColors.size()) originTextColors.push_back(Texts[i]->Color);
        Texts[i]->Color = gray ? DimmedTextColor : originTextColors[i];
    }
    for (Image* image : SpriteImages) image->Gray = gray;
    for (const Node* object : Objects) {
        for (Image* image : object->GetAllInChildren<Image>(true)) image->Gray = gray;
    }
}

}  // namespace Brackmoor::Game

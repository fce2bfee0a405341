// The celebration of a new hero.
#pragma once

#include "game/ui/popups/tap_to_close_popup.h"
#include "game/ui/widgets/sprite_animation.h"

namespace Brackmoor::Game {

class HeroRewardPopup : public TapToClosePopup {
public:
    static void Build(Node& root);

    void Show(int unitId);

private:
    SpriteAnimation_HeartsView* spriteAnimation = nullptr;
    Text* textName = nullptr;
};

}  // namespace Brackmoor::Game

// A small card with a unit's name and its idle animation, for the lobby's stage panels.
#pragma once

#include <string>

#include "game/ui/widgets/sprite_animation.h"
#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

class UIUnit : public Component {
public:
    static constexpr Vec2 Size{180, 212};

    static UIUnit& Build(Node& parent, std::string name);
    // The root of a template.
    static void BuildCard(Node& root);

    // With the unit's id.
    Event<int> OnClick;

    void Show(int unitId);

private:
    void DrawName();

    Text* textName = nullptr;
    SpriteAnimation_HeartsView* uiAnimation = nullptr;
    int unitId = 0;
};

}  // namespace Brackmoor::Game

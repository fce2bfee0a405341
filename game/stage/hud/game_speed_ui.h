// The speed buttons of a battle, with the advert that opens the faster speeds.
#pragma once

#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

class GameSpeedUI : public Component {
public:
    static GameSpeedUI& Build(Node& parent);

    // The text and the buttons.
    void Refresh();

protected:
    void Awake() override;

private:
    Task<> OfferAdvert();

    Text* textSpeed = nullptr;
    UIButton *buttonSpeedUp = nullptr, *buttonSpeedDown = nullptr, *buttonSpeedAd = nullptr;
    Node* objLockSpeedUp = nullptr;
};

}  // namespace Brackmoor::Game

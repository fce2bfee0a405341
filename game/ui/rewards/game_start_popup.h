// A start button under the four battle items.
#pragma once

#include <functional>

#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class GameStartPopup : public BasePopup {
public:
    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }

    void Show(std::function<void()> onClicked);

private:
    void OnClickedGameStart();

    std::function<void()> OnClickedGameStartEvent;
};

}  // namespace Brackmoor::Game

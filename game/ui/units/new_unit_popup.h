// The units that a stage has just added to the collection.
#pragma once

#include <vector>

#include "game/ui/cards/ui_character.h"
#include "game/ui/kit/copies.h"
#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class NewUnitPopup : public BasePopup {
public:
    static void Build(Node& root);

    void Show(const std::vector<int>& newUnits);

private:
    UICharacter* uiLegendCharacter = nullptr;
    Copies<UICharacter> upperRow, lowerRow;
};

}  // namespace Brackmoor::Game

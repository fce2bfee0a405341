// The units that a stage uses. Each card opens the unit screen.
#pragma once

#include <vector>

#include "game/ui/cards/ui_character.h"
#include "game/ui/kit/copies.h"
#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class UnitListPopup : public BasePopup {
public:
    static void Build(Node& root);

    void Show(const std::vector<int>& useUnits);

private:
    void OnClickedSlot(const UICharacter& slot);
    void Browse(int unitId, int step);

    Copies<UICharacter> unitSlots;
    RectTransform* frame = nullptr;
};

}  // namespace Brackmoor::Game

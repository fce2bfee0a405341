// The lobby's hero collection, where heroes are claimed, bought and waited for.
#pragma once

#include "game/ui/cards/ui_character.h"
#include "game/ui/kit/copies.h"
#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class HeroPopup : public BasePopup {
public:
    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }

    void Show();
    // Opens only the unit screen, without browsing; this popup may stay hidden.
    void ShowUnit(int selectedUnitId);
    void Refresh(int unitId);

private:
    void DrawCards();
    UICharacter* CardOf(int unitId) const { return NeighbourCard(uiLegendCharacters.All(), unitId, 0); }
    void ShowUnitPopup(UICharacter& slot, bool get);
    Task<> Celebrate(UICharacter* slot);
    void Browse(int unitId, int step);
    void OnClickedGetUnit(UICharacter& slot);
    void OnClickedBuyUnit(UICharacter& slot);
    void OnClickedUnitPopup(UICharacter& slot);

    Copies<UICharacter> uiLegendCharacters;
    Text* textClearStageCount = nullptr;
    bool isPreview = false;
};

}  // namespace Brackmoor::Game

// Spends the battle items: it answers the bar's clicks, holds the item that waits for a target, and runs the
// effects that cover the whole map.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/battle/items/game_item_panel_view.h"
#include "game/battle/units/status_effect.h"
#include "game/common/singleton.h"

namespace Brackmoor::Game {

class TileController;
class Unit;

class GameItemManager : public Singleton<GameItemManager> {
public:
    // Adds the panel that tells what the waiting item does. While that shows, `hiddenMeanwhile` do not.
    void BuildUseInfo(Node& parent, std::vector<Node*> hiddenMeanwhile);

    Game::GameItemPanelView* GameItemPanelView = nullptr;

    GameItemSlot* SelectedGameItem() const { return selectedGameItem; }
    void OnClickedItemSlot(GameItemSlot& slot);
    // The touch that the waiting item was waiting for.
    void UseItem(Unit& unit);
    void UseItem(TileController& tile);

    // For a new play, and for the end of one: nothing waits any more, and no lightning is on its way.
    void Init();

    // ---- Effects on the whole map (map_effects.cpp)

    // Freezes the monsters that are alive now, until it runs out.
    void StatusEffect(const Game::StatusEffect& effect, const std::string& objectName);
    const std::vector<Game::StatusEffect>& GetStatusEffects() const { return statusEffects; }
    void ClearStatusEffects();

private:
    Task<> OfferPurchase(Handle<GameItemSlot> slot);
    void UseAtOnce(GameItemSlot& slot);
    void Select(GameItemSlot* slot);
    void UsedItem(GameItemSlot& slot);

    void Update() override;
    void StartThunder(const Data::GameItem& row);
    void RemoveStatusEffect(std::size_t index);

    GameItemSlot* selectedGameItem = nullptr;
    Node* objectUseItem = nullptr;
    Image* imageUseItem = nullptr;
    Text *textNameUseItem = nullptr, *textDesUseItem = nullptr;
    std::vector<Node*> objectClose;

    std::vector<Game::StatusEffect> statusEffects;
    std::map<std::string, Handle<Node>> statusEffectObjects;
    TaskScope strikes;
};

}  // namespace Brackmoor::Game

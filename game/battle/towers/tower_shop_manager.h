// The shop: it draws the offers, and carries the piece that the player holds from its slot to the field.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/tilemap.h"
#include "game/battle/towers/tile_shop_slot_controller.h"
#include "game/common/singleton.h"

namespace Brackmoor::Game {

class TowerShopManager : public Singleton<TowerShopManager> {
public:
    // Set by the layout.
    std::vector<TileShopSlotController*> Slots;

    // The piece being held.
    Handle<TowerController> ChooseTowerController;

    // ---- The offers (shop_offers.cpp)

    // When none of them fits the field it draws again, as often as its budget allows.
    void RefreshShop();
    void ResetTryCountRefresh() { tryCountRefresh = 10; }
    // The developer's free reroll, with a fresh budget: only while the offers are on show and none is held.
    void RerollForFree();
    void SetCameraSize(float size);
    static std::vector<Data::UnitGrade> GetUnitGrades(std::span<const int> unitList);
    static Data::UnitGrade GetRandomGrade();

    // ---- The held piece (tower_shop_manager.cpp)

    void TowerFocusIn(TileShopSlotController& slot, Vec2 worldPosition);
    // Drops it where it is.
    void TowerFocusOut();
    // Puts it back in its slot.
    void LetGo();

protected:
    void OnAwake() override;

private:
    void DrawOffers(const std::vector<const Data::Unit*>& stock);

    void Update() override;
    void UpdateMoveTower(Vec2 finger);
    void CheckMoveTowerTiles();
    void ShowGrid();

    int tryCountRefresh = 0;
    Tilemap* objectGrid = nullptr;
    TileShopSlotController* heldFrom = nullptr;
    // From the finger to the piece, in the world.
    Vec2 holdOffset{0};
    std::vector<Handle<Tile>> beforeCloseTiles, beforeAttackRangeTiles;
};

}  // namespace Brackmoor::Game

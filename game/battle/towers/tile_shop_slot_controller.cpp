/*
 * Builds a slot of the shop and fills it with a pooled piece, scaled to fit and marked when the
 * field has no room for it. A press is passed to the shop's manager together with the slot.
 * RetureTower and CheckImpossible use the piece directly, so both need a slot that SetSlot has
 * filled.
 */
#include "game/battle/towers/tile_shop_slot_controller.h"

#include "game/battle/field/field_manager.h"
#include "game/battle/towers/tower_shop_manager.h"
#include "game/common/pools/object_pool_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

TileShopSlotController& TileShopSlotController::Build(Node& parent, std::string name) {
    Node& root = Kit::Panel(parent, std::move(name), Kit::Surface::Inset)
                     .GetRect()
                     .Place({0, 0}, {310, 270})
                     .GetNode();
    TileShopSlotController& slot = root.Add<TileShopSlotController>();
    slot.button = &root.Add<UIButton>();
    slot.button->HoldDuration = 0;
    slot.holder = &root.AddChild("holder");

    slot.objectImpossible = &Kit::Panel(root, "objectImpossible", Kit::Surface::Shade).GetNode();
    slot.objectImpossible->Add<Canvas>(CanvasMode::InPlace, Sorting{"UIParticle", -300});
    Kit::Icon(*slot.objectImpossible, "icon", "icon_forbidden").GetRect().Place({0, 0}, {130, 130});
    slot.objectImpossible->SetActive(false);
    return slot;
}

void TileShopSlotController::Awake() {
    button->OnPointerDownEvent.Add(
        [this](Vec2 position) { TowerShopManager::Instance().TowerFocusIn(*this, position); });
}

void TileShopSlotController::SetSlot(const Data::GridsData& gridsData, const Data::Unit& unitData) {
    // A piece that was not placed is used again for the new offer.
    if (!Tower)
        Tower = ObjectPoolManager::Instance()
                    .GetObject(TowerController::PoolName, 0, holder)
                    ->Get<TowerController>();
    Tower->SetDatasForShop(gridsData, unitData);

    // Small shapes are shown larger, up to four cells to the slot.
    Vec2Int low(0), high(0);
    // Both corners start at (0, 0), so the box always includes that cell.
    for (const Vec2Int cell : gridsData.Grids) low = glm::min(low, cell), high = glm::max(high, cell);
    // A cell is 95 / 2 = 47.5 pixels wide. A shape of 4 by 1 is 190 wide, so its scale is 280 /
    // 190, about 1.47, while smaller ones stop at 1.6.
    const Vec2 pixels = Vec2(high - low + 1) * (UnitUISizeSmall / 2);
    holder->SetLocalScale(std::min({1.6f, 280 / pixels.x, 232 / pixels.y}));
    RetureTower();
    CheckImpossible();
}

void TileShopSlotController::RetureTower() {
    Tower->GetNode().SetLocalPosition({0, 0});
    Tower->GetNode().SetLocalScale(UnitUISizeSmall);
}

void TileShopSlotController::CheckImpossible() {
    objectImpossible->SetActive(
        !StageSelectManager::Instance().SelectedFieldManager().CheckPossibleBlock(*Tower->GridData));
}

void TileShopSlotController::PlacedTower() {
    // Lets go without releasing the piece, which is in use on the field; the next SetSlot takes
    // another from the pool.
    Tower = nullptr;
    if (IsSpecial) GetNode().SetActive(false);
}

}  // namespace Brackmoor::Game

// What a touch on a unit or a tile does, in the lobby and in battle.
#include <algorithm>

#include "engine/input/collider.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/field/physics_layers.h"
#include "game/battle/field/tile_controller.h"
#include "game/battle/field/tile_grid_manager.h"
#include "game/battle/heroes/unique_unit.h"
#include "game/battle/items/game_item_manager.h"
#include "game/battle/towers/tower_manager.h"
#include "game/battle/towers/tower_shop_manager.h"
#include "game/stage/hud/game_ui_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/heroes/hero_popup.h"
#include "game/ui/popups/popup_manager.h"

namespace Brackmoor::Game {
namespace {

// One reason is enough to close the field. A tutorial closes it only while it plays without
// waiting for the player's action, and a selected object of the event system closes it as well.
bool IsFieldClosedToTouch() {
    const TutorialManager& tutorial = TutorialManager::Instance();
    return PopupManager::Instance().IsDontTouchField() || GameUIManager::Instance().IsDontTouchField() ||
           (tutorial.IsPlaying() && !tutorial.IsWaitAction()) || EventSystem::Selected();
}

}  // namespace

// Every panel of the lobby has a stage; only the centred one is under the finger.
void TowerManager::Update() {
    const std::optional<Touch> touch = Input::GetTouch();
    const StageSelectManager* const lobby = StageSelectManager::Existing();
    // The lobby is tested for null before it is asked which manager is selected.
    if (!touch || !lobby || &lobby->SelectedTowerManager() != this) return;
    if (touch->Phase == TouchPhase::Began) TouchBegin(touch->Position);
    // A cancelled touch is cleaned up like a finished one. TouchEnd also runs after a touch that
    // TouchBegin turned away, so it has to cope with nothing being selected.
    if (touch->Phase == TouchPhase::Ended || touch->Phase == TouchPhase::Canceled) TouchEnd();
}

void TowerManager::TouchBegin(Vec2 touchPosition) {
    if (IsFieldClosedToTouch()) return;
    SelectObject(touchPosition);
    // In the lobby, only a legend answers, with its popup. Elsewhere a touch counts only during a
    // wave.
    if (StageSelectManager::Instance().IsAcitve()) {
        if (selectedUnit && selectedUnit->IsLegend())
            PopupManager::Instance().GetPopup<HeroPopup>().ShowUnit(selectedUnit->UnitData->Id);
    } else if (GameSceneManager::Instance().IsInWave()) {
        TouchInBattle();
    }
}

// Stops at the first placed unit or tile under the finger, so one call selects a unit or a tile
// but not both. If it finds neither, the later steps see empty selections.
void TowerManager::SelectObject(Vec2 screenPosition) {
    const Vec2 point = Camera::Main()->ScreenToWorldPoint(screenPosition);
    for (const BoxCollider* collider :
         Physics::OverlapPoint(point, {PhysicsLayer::Units, PhysicsLayer::Tiles})) {
        const Node& hit = collider->GetNode();
        // Other stages have objects on the same layers, so hits outside this manager's node are
        // passed over.
        if (!hit.IsWithin(GetNode())) continue;
        if (Unit* unit = hit.GetInParent<Unit>(); unit && unit->IsPlaced) {
            selectedUnit = unit;
            return;
        }
        // The assignment is meant: the search goes on while the hit has no TileController above
        // it.
        if ((selectedTile = hit.GetInParent<TileController>())) return;
    }
}

void TowerManager::TouchInBattle() {
    GameItemManager& items = GameItemManager::Instance();
    GameUIManager& screen = GameUIManager::Instance();
    // A tile of negative kind, or an enter or exit tile, is treated below like a touch on nothing.
    const Tile* const tile = selectedTile ? selectedTile->GetTileData() : nullptr;

    if (selectedUnit) {
        // A chosen item takes the touch before any information is shown.
        if (items.SelectedGameItem()) return items.UseItem(*selectedUnit);
        screen.DrawUnitInfo(*selectedUnit);
        ShowAttackRange();
        // Null for other kinds of unit. TouchEnd uses it to refresh the tile of a unique unit when
        // the finger lifts.
        selectedUniqueUnit = dynamic_cast<UniqueUnit*>(selectedUnit.Get());
        if (selectedUniqueUnit)
            StageController->FieldManager->ShowImpossiblePlaceTiles(*selectedUnit->UnitData);
    } else if (tile && tile->TileKind() >= 0 && !FieldManager::IsEnterOrExitTile(tile->TileKind())) {
        if (items.SelectedGameItem()) return items.UseItem(*selectedTile);
        screen.ShowTileInfo(*selectedTile);
        screen.HideUnitInfo();
    } else if (!TowerShopManager::Instance().ChooseTowerController) {
        screen.HideUnitInfo();
    }
}

// Undoes what TouchInBattle has shown and forgets the selection, so that the next touch starts
// from empty handles.
void TowerManager::TouchEnd() {
    HideAttackRange();
    GameUIManager::Instance().HideUnitInfo();
    GameUIManager::Instance().HideTileInfo();
    selectedUnit = nullptr;
    selectedTile = nullptr;
    if (const auto picked = std::exchange(selectedUniqueUnit, nullptr)) picked->RefreshCurrentTile(true);
    StageController->FieldManager->ClearHighlightTiles();
    StageController->TileGridManager->ClearHighlightTiles();
}

// A unique unit's own cells count as range, and its tiles add nothing to it.
TileList TowerManager::GetAttackRangeTiles() const {
    // The caller must make sure that a unit is selected, as TouchInBattle does before it shows the
    // range.
    const FieldManager& field = *StageController->FieldManager;
    const Data::Unit& row = *selectedUnit->UnitData;
    const bool isUnique = row.Grade == Data::UnitGrade::Unique;

    TileList own, range;
    // The cells that the unit stands on, one for each anchor that has a tile close to it.
    for (const Node* anchor : selectedUnit->UnitTile->TileTransforms) {
        if (Tile* tile = field.GetCloseTile(anchor->Position(), false)) own.push_back(tile);
    }
    for (const Tile* tile : own) {
        // The fraction of the range is dropped: 2.7 with a tile bonus of 1 reaches 3 cells. The
        // bonus belongs to each cell, so the cells of one unit may reach differently far.
        const int cells = static_cast<int>(row.AttackRange) + (isUnique ? 0 : tile->RangeBonus());
        for (Tile* reached : field.GetAttackRangeTiles(*tile, cells, ShowsDiagonalRange(row))) {
            // Ranges of neighbouring cells overlap, so a tile is taken once, and the unit's own
            // cells are left out here.
            if (std::ranges::count(range, reached) + std::ranges::count(own, reached) == 0)
                range.push_back(reached);
        }
    }
    if (isUnique) range.insert(range.end(), own.begin(), own.end());
    return range;
}

void TowerManager::ShowAttackRange() {
    for (Tile* tile : GetAttackRangeTiles()) {
        tile->TileController->SetAttackRange(true);
        // Remembered so that HideAttackRange clears the tiles that were lit, without working out
        // the range again from a selection that may have changed.
        attackRangeTiles.emplace_back(tile);
    }
}

void TowerManager::HideAttackRange() {
    // The list is emptied as it is taken, so a second call has nothing to clear.
    for (const Handle<Tile>& tile : std::exchange(attackRangeTiles, {})) {
        if (tile) tile->TileController->SetAttackRange(false);
    }
}

}  // namespace Brackmoor::Game

/*
 * Puts pieces, heroes and gate keepers on the stage, keeps lists of them, and passes the start and
 * end of a battle on to their units. A placed unit is known in two places, a list here and a mark
 * on the field, so placing and removing have to touch both. A dropped piece arrives from the shop
 * through PlacedTower, whose answer decides whether it stays or goes back to its slot. GetUnits
 * joins the lists into a fresh vector, and the battle calls and Release work through it.
 */
#include "game/battle/towers/tower_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/heroes/gate_keeper_unit.h"
#include "game/battle/towers/tower_controller.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/hud/game_ui_manager.h"
#include "game/ui/popups/popup_manager.h"

namespace Brackmoor::Game {
namespace {

constexpr int GateKeeperAttacks = 10;

// A unit from its pool, set up and standing on the tile.
template <class T>
T* StandOn(Tile& tile, int unitId, Node* parent) {
    const Data::Unit* const row = Data::TableDataManager::Instance().GetUnit(unitId);
    if (!row) Log::ErrorOnce(Format("There is no Unit row {0}", unitId));
    T* const unit = row ? TakeUnit<T>(*row) : nullptr;
    if (!unit) return nullptr;
    unit->GetNode().SetParent(parent, false);
    unit->GetNode().SetLocalScale(1);
    unit->GetNode().SetPosition(tile.WorldPosition());
    unit->SetUnit(*row);
    return unit;
}

void Append(std::vector<Unit*>& all, const std::vector<Handle<Unit>>& units) {
    for (const Handle<Unit>& unit : units) {
        if (unit) all.push_back(unit.Get());
    }
}

}  // namespace

bool TowerManager::PlacedTower(TowerController& tower) {
    FieldManager& field = *StageController->FieldManager;
    TileList tiles;
    // Both checks come before the first change, so a false answer leaves the piece and the field
    // as they were. A piece that GetCloseTiles turns down is refused without a toast.
    if (!tower.GetCloseTiles(tiles)) return false;
    if (!field.CheckPossiblePlace(tiles)) {
        PopupManager::Instance().ShowToast(Localize("Game_Toast_01"));
        return false;
    }
    tower.GetNode().SetParent(transformTowers);
    tower.GetNode().SetLocalScale(1);
    tower.SetPlaced(tiles);
    field.SetUnit(tiles, tower.UnitData()->Id);
    towerList.emplace_back(tower);
    tower.PlaceAction();
    GameUIManager::Instance().HideUnitInfo();
    return true;
}

void TowerManager::SpawnHero(int unitId, Tile& tile) {
    // The mark is set before the check for a standing hero, because a place of several cells asks
    // once for each: four calls mark four tiles but put up one hero, on the first.
    StageController->FieldManager->SetUnit(tile, unitId);
    Unit* const hero = HasHero(unitId) ? nullptr : StandOn<Unit>(tile, unitId, transformHero);
    if (!hero) return;
    heroUnits.emplace_back(hero);
    hero->SetPlaced(tile);
}

bool TowerManager::SpawnGateKeeper(int unitId, Tile& tile) {
    GateKeeperUnit* const keeper = StandOn<GateKeeperUnit>(tile, unitId, transformGateKeeper);
    if (!keeper) return false;
    gateKeeperUnits.emplace_back(keeper);
    keeper->SetAttackCount(GateKeeperAttacks);
    keeper->SetPlaced(tile);
    // Marked last, so a keeper that could not be made leaves the tile unmarked.
    StageController->FieldManager->SetUnit(tile, unitId);
    return true;
}

bool TowerManager::HasHero(int unitId) const {
    return std::ranges::any_of(
        heroUnits, [&](const Handle<Unit>& hero) { return hero && hero->UnitData->Id == unitId; });
}

void TowerManager::RefreshHero(int unitId) {
    for (const Handle<Unit>& hero : heroUnits) {
        if (hero && hero->UnitData->Id == unitId) hero->RefreshActive();
    }
}

std::vector<Unit*> TowerManager::GetUnits(bool withUnique) const {
    std::vector<Unit*> all;
    Append(all, heroUnits);
    Append(all, gateKeeperUnits);
    for (const Handle<TowerController>& tower : towerList)
        std::ranges::copy(tower->Units(), std::back_inserter(all));
    if (withUnique) Append(all, uniqueUnits);
    return all;
}

void TowerManager::BattleStart() {
    // GetUnits gives a vector of its own, so a unit that changes the lists during its call does
    // not upset this loop.
    for (Unit* unit : GetUnits(true)) unit->BattleStart();
}

void TowerManager::BattleEnd() {
    for (Unit* unit : GetUnits(true)) unit->BattleEnd();
}

void TowerManager::RemoveUnit(Unit& unit) {
    for (const Handle<TowerController>& tower : towerList) tower->Drop(unit);
    std::erase(gateKeeperUnits, &unit);
    // Release comes last, since the unit's tile is still read here.
    if (unit.Tile) StageController->FieldManager->ResetUnit(*unit.Tile);
    unit.Release();
}

void TowerManager::Release() {
    // The list is emptied before the loop, so GetUnits below no longer reaches the pieces' units
    // and leaves them to their towers.
    for (const Handle<TowerController>& tower : std::exchange(towerList, {})) tower->Release();
    for (Unit* unit : GetUnits(true)) unit->Release();
    for (auto* units : {&heroUnits, &gateKeeperUnits, &uniqueUnits}) units->clear();

    if (GameUIManager* screen = GameUIManager::Existing()) {
        screen->HideUnitInfo();
        screen->HideTileInfo();
    }
}

}  // namespace Brackmoor::Game

// Owns the units that stand on one stage, and decides what a touch on them or on its tiles does.
#pragma once

#include <vector>

#include "game/battle/field/stage_controller.h"
#include "game/battle/field/tile.h"

namespace Brackmoor::Game {

class GateKeeperUnit;
class TowerController;
class UniqueUnit;
class Unit;

class TowerManager : public StageBase {
public:
    TowerManager(Node& transformTowers, Node& transformHero, Node& transformGateKeeper)
        : transformTowers(&transformTowers),
          transformHero(&transformHero),
          transformGateKeeper(&transformGateKeeper) {}

    // Places a dropped piece where it is, if the rules allow.
    bool PlacedTower(TowerController& tower);
    // Each cell of a hero's place asks for it; the first one gets it.
    void SpawnHero(int unitId, Tile& tile);
    bool SpawnGateKeeper(int unitId, Tile& tile);
    void RefreshHero(int unitId);
    void RemoveUnit(Unit& unit);
    // The field keeps its marks: it is built anew after every release.
    void Release();

    const std::vector<Handle<TowerController>>& Towers() const { return towerList; }
    const std::vector<Handle<Unit>>& GetHeroUnits() const { return heroUnits; }
    bool HasHero(int unitId) const;
    // The heroes, the gate keepers, and then the pieces' units in the order they were placed.
    std::vector<Unit*> GetUnits(bool withUnique) const;

    void BattleStart();
    void BattleEnd();

    // ---- The touch (field_touch.cpp). What it shows lasts while the finger is down.

    void TouchBegin(Vec2 touchPosition);
    void TouchEnd();

private:
    void Update() override;
    void SelectObject(Vec2 screenPosition);
    void TouchInBattle();
    void ShowAttackRange();
    void HideAttackRange();
    TileList GetAttackRangeTiles() const;

    Node *transformTowers, *transformHero, *transformGateKeeper;
    std::vector<Handle<TowerController>> towerList;
    std::vector<Handle<Unit>> heroUnits, gateKeeperUnits, uniqueUnits;

    Handle<Unit> selectedUnit;
    Handle<TileController> selectedTile;
    Handle<UniqueUnit> selectedUniqueUnit;
    std::vector<Handle<Tile>> attackRangeTiles;
};

}  // namespace Brackmoor::Game

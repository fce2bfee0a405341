// Guards a tile with a limited number of attacks. It falls when they run out, still blocking the tile, and
// rises again when it is given more.
#pragma once

#include "game/battle/heroes/unit.h"

namespace Brackmoor::Game {

class GateKeeperUnitAttack : public UnitAttack {
public:
    // An attack is spent when it starts.
    bool Attack(Unit& unit) override;

    int RemainAttackCount() const { return attacksLeft + increaseAttackCount; }
    int TotalAttackCount() const { return baseAttackCount + increaseAttackCount; }
    void SetAttackCount(int count);
    void SetIncreaseAttackCount(int count) { increaseAttackCount = count; }
    void ShowCount(const Unit& unit) const;

private:
    // Goes below 0 as the extra attacks are used.
    int attacksLeft = 0;
    int increaseAttackCount = 0;
    int baseAttackCount = 0;
};

class GateKeeperUnit : public Unit {
public:
    explicit GateKeeperUnit(GateKeeperUnitAttack& attack) : gateKeeperUnitAttack(&attack) {}

    void SetAttackCount(int count);
    void SetIncreaseAttackCount(int count);
    int GetAttackCount() const { return gateKeeperUnitAttack->RemainAttackCount(); }
    int GetTotalAttackCount() const { return gateKeeperUnitAttack->TotalAttackCount(); }

    void SetPlaced(Game::Tile& tile) override;
    void StatusEffect(const Game::StatusEffect& statusEffect, const std::string& effectName) override;
    void ChangeState(UnitState next) override;
    // It keeps its effects from wave to wave.
    void BattleEnd() override;

protected:
    void UpdateIdle() override;
    void UpdateDead() override;

private:
    GateKeeperUnitAttack* gateKeeperUnitAttack;
};

}  // namespace Brackmoor::Game

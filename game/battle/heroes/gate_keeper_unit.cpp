/*
 * Runs a unit on a budget of attacks, which is kept in its attack object and shown on the counter
 * of its tile. Each attack that starts lowers the budget, and the idle and dead updates compare
 * the rest with zero to switch between the two states.
 */
#include "game/battle/heroes/gate_keeper_unit.h"

#include "game/battle/field/tile_controller.h"

namespace Brackmoor::Game {

bool GateKeeperUnitAttack::Attack(Unit& unit) {
    // The budget is tested first, so an empty one never reaches the base attack, and an attack
    // that the base refuses costs nothing.
    if (RemainAttackCount() <= 0 || !UnitAttack::Attack(unit)) return false;
    --attacksLeft;
    ShowCount(unit);
    return true;
}

void GateKeeperUnitAttack::SetAttackCount(int count) {
    baseAttackCount = attacksLeft = count;
    // A new budget also discards the extra attacks.
    increaseAttackCount = 0;
}

void GateKeeperUnitAttack::ShowCount(const Unit& unit) const {
    if (unit.Tile) unit.Tile->TileController->SetCount(RemainAttackCount(), false);
}

void GateKeeperUnit::SetAttackCount(int count) {
    LookAt(false);
    gateKeeperUnitAttack->SetAttackCount(count);
}

void GateKeeperUnit::SetIncreaseAttackCount(int count) {
    // The extra is replaced, not added to. With 5 base and 2 extra attacks, seven attacks bring
    // attacksLeft to -2 and the rest to 0; an extra of 3 then leaves 1.
    gateKeeperUnitAttack->SetIncreaseAttackCount(count);
    gateKeeperUnitAttack->ShowCount(*this);
}

void GateKeeperUnit::SetPlaced(Game::Tile& tile) {
    Unit::SetPlaced(tile);
    gateKeeperUnitAttack->ShowCount(*this);
}

void GateKeeperUnit::StatusEffect(const Game::StatusEffect& statusEffect, const std::string& effectName) {
    Unit::StatusEffect(statusEffect, effectName);
    constexpr auto extraAttack = Data::StatusEffectType::AddAtkCount;
    if (statusEffect.statusEffect == extraAttack) SetIncreaseAttackCount(CountOf(extraAttack));
}

void GateKeeperUnit::ChangeState(UnitState next) {
    state = next;
    if (next == UnitState::Idle) UnitBody->PlayIdle();
    if (next == UnitState::Dead) {
        LookAt(false);
        UnitBody->PlayAnimation("Dead");
    }
}

void GateKeeperUnit::BattleEnd() {
    LookAt(false);
    if (state != UnitState::Dead) UpdateIdle();
}

void GateKeeperUnit::UpdateIdle() {
    if (GetAttackCount() <= 0) ChangeState(UnitState::Dead);
}

void GateKeeperUnit::UpdateDead() {
    if (GetAttackCount() <= 0) return;
    ChangeState(UnitState::Idle);
    // This comes after the state change, which starts the idle animation and would otherwise have
    // the last word.
    UnitBody->PlayAnimation("Spawn");
}

}  // namespace Brackmoor::Game

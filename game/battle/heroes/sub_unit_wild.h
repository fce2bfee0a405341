// A beast: it leaps on a monster within its owner's reach, holds it still and strikes it, ten times a wave.
#pragma once

#include "game/battle/heroes/sub_unit.h"
#include "game/battle/monsters/monster.h"

namespace Brackmoor::Game {

class SubUnitWild : public SubUnit {
public:
    void SetSubUnit(const Data::Unit& row, Unit& owner, int index) override;
    void ChangeState(UnitState next) override;
    float AttackPower() const override { return ownUnit->AttackPower(); }
    float AttackSpeed() const override { return ownUnit->AttackSpeed(); }

    using Unit::LookAt;
    void LookAt(Vec2Int before, Vec2Int next);

protected:
    void UpdateState() override;
    void AttackAction() override;

private:
    void UpdateIdleWild();
    void UpdateDive();
    void UpdateStrikes();
    void AttackWild();
    void FindTarget();
    void LetGoOfPrey();
    void MoveToOwner();
    void StandOn(Game::Tile* tile);

    int attackCount = 0;
    float range = 0;
    Handle<Monster> target;
    bool diveToTarget = false;
    Vec2 startPosition{0}, jumpPosition{0};
    float attackTimer = 0, wildTimer = 0;
};

}  // namespace Brackmoor::Game

/*
 * Drives a beast through a cycle: it arrives beside its owner, searches for prey at intervals,
 * dives at it and strikes until the prey is gone or the strikes are used up. A hunt is recorded on
 * both sides, in the beast's handle and on the monster, so giving up prey has to undo both. Power,
 * speed and the centre of the search come from the owner, which must therefore exist as long as
 * the beast acts.
 */
#include "game/battle/heroes/sub_unit_wild.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/battle/heroes/reach.h"
#include "game/common/constant.h"
#include "game/common/util.h"
#include "game/stage/play/monster_manager.h"

namespace Brackmoor::Game {
namespace {

constexpr int StrikesPerWave = 10;
constexpr float ArrivalSeconds = 0.4f, SearchSeconds = 1, DiveSeconds = 0.25f;

}  // namespace

void SubUnitWild::SetSubUnit(const Data::Unit& row, Unit& owner, int index) {
    SubUnit::SetSubUnit(row, owner, index);
    range = owner.AttackRange();
    attackCount = StrikesPerWave;
    target = nullptr;
    diveToTarget = false;
    // The attack timer is left as the last wave left it: a beast back from the pool may come sooner.
    wildTimer = 0;
    startPosition = index == 0 ? Vec2(0.05f, -0.02f) : Vec2(-0.05f, -0.06f);

    // The parent has to be set before MoveToOwner, which places the beast by a local position.
    GetNode().SetParent(&owner.GetNode(), false);
    UnitBody->SetPlaced(0);
    MoveToOwner();
    UnitBody->PlayAnimation("Wild_Idle");
}

void SubUnitWild::ChangeState(UnitState next) {
    state = next;
    // Both timers restart with every state, so the dive and the wait for the next search are
    // measured from the change.
    attackTimer = wildTimer = 0;
    diveToTarget = next == UnitState::Attack;
    if (next == UnitState::Idle) UnitBody->PlayAnimation("Wild_Idle");
    if (next == UnitState::Attack) UnitBody->PlayAnimation("Wild_Ready");
    if (next == UnitState::Dead) {
        LetGoOfPrey();
        MoveToOwner();
        UnitBody->PlayAnimation("Wild_DeadIdle");
    }
}

// Only the arrival and the attack run on the attack timer.
void SubUnitWild::UpdateState() {
    switch (state) {
        case UnitState::None:
            attackTimer += Time::DeltaTime();
            if (attackTimer >= ArrivalSeconds) ChangeState(UnitState::Idle);
            return;
        case UnitState::Idle: return UpdateIdleWild();
        case UnitState::Attack:
            attackTimer += Time::DeltaTime();
            if (diveToTarget) {
                UpdateDive();
            } else {
                UpdateStrikes();
            }
            return;
        default: return;
    }
}

void SubUnitWild::UpdateIdleWild() {
    wildTimer += Time::DeltaTime();
    if (wildTimer < SearchSeconds) return;
    // The surplus of a long frame counts towards the next search: 1.03 s leaves 0.03 s.
    wildTimer -= SearchSeconds;
    FindTarget();
    // If the monster refuses to be stopped, the beast stays idle and keeps its claim until the
    // next search drops it.
    if (!target || !target->StopByWild(*this)) return;

    // It appears half a cell from the prey, on the side it comes from.
    const Vec2 prey = target->Position();
    // For prey at (5, 3) and a beast at (2, 4) the side is (-1, 1), up and to the left of the
    // prey. Equal coordinates give -1.
    const Vec2 side{prey.x >= Position().x ? -1 : 1, prey.y >= Position().y ? -1 : 1};
    jumpPosition = prey + side * Constant::TileHalfSize;
    StandOn(target->CurrentTile());
    GetNode().SetPosition(jumpPosition);
    LookAt(true);
    ChangeState(UnitState::Attack);
}

void SubUnitWild::UpdateDive() {
    // The end point is read anew each frame, so the dive follows prey that moves, and the cap at 1
    // prevents overshooting. After 0.1 s it has covered 0.4 of the way. If the prey is gone, the
    // beast waits in place until the time is up, and AttackWild then sends it home.
    if (target)
        GetNode().SetPosition(
            Lerp(jumpPosition, target->Position(), std::min(attackTimer / DiveSeconds, 1.0f)));
    if (attackTimer < DiveSeconds) return;
    attackTimer = 0;
    diveToTarget = false;
    AttackWild();
}

void SubUnitWild::UpdateStrikes() {
    // A speed of 0 or less means no strikes, and testing it first keeps it out of the division. A
    // speed of 2 gives a strike every 0.5 s.
    if (AttackSpeed() <= 0 || attackTimer < 1 / AttackSpeed()) return;
    attackTimer -= 1 / AttackSpeed();
    AttackWild();
}

void SubUnitWild::AttackWild() {
    // The count is tested before a strike, not after it: the tenth strike brings it to 0, and only
    // the next call, one interval later, ends the hunt for this wave.
    if (attackCount <= 0) return ChangeState(UnitState::Dead);
    if (!target || target->HasLeftFight()) {
        // Idle does not release the prey by itself, as Dead does, so it is let go here.
        LetGoOfPrey();
        MoveToOwner();
        return ChangeState(UnitState::Idle);
    }
    --attackCount;
    UnitAttack->AttackStart("Wild_Attack", *this);
}

void SubUnitWild::AttackAction() {
    Monster* const prey = target.Get();
    // The prey may have gone between the start of the strike and its effect.
    if (!prey) return;
    for (const Data::Actions* row : FindActions(UnitData->AttackAction)) ApplyUnitAction(*prey, *row);
}

// The nearest monster within the owner's reach that no other beast has.
void SubUnitWild::FindTarget() {
    // The beast gives up its own claim before the filter below rejects monsters that are claimed.
    LetGoOfPrey();
    const Reach reach(*ownUnit, range);
    std::vector<Monster*> free = MonsterManager::Instance().Monsters();
    std::erase_if(free, [&](const Monster* monster) {
        return monster->WildUnitForStop || monster->WildUnitTarget || !reach.Contains(monster->Position());
    });
    if (free.empty() || !Tile) return;
    // Reach is measured from the owner's cells, but nearness from the tile the beast stands on.
    target = std::ranges::min(free, {}, [&](const Monster* monster) {
        return glm::distance(monster->Position(), Tile->WorldPosition());
    });
    target->SetWildUnitTarget(*this);
}

void SubUnitWild::LetGoOfPrey() {
    if (target) {
        target->ResetStopByWild(*this);
        target->ResetWildUnitTarget(*this);
    }
    target = nullptr;
}

void SubUnitWild::MoveToOwner() {
    StandOn(ownUnit->Tile.Get());
    LookAt(false);
    GetNode().SetLocalPosition(startPosition);
}

void SubUnitWild::StandOn(Game::Tile* tile) {
    Tile = tile;
    // Without a tile the former sorting order stays.
    if (tile) UnitBody->SetSortingOrder(Constant::Str_Field, Util::GetSortingOrder(tile->GridPosition));
}

void SubUnitWild::LookAt(Vec2Int before, Vec2Int next) {
    // A purely vertical move keeps the side it faces.
    if (next.x != before.x) Mirror(next.x > before.x);
}

}  // namespace Brackmoor::Game

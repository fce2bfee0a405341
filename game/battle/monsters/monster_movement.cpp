// How a monster walks from the centre of one tile to the next.
#include <algorithm>

#include "engine/core/time.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/heroes/unit.h"
#include "game/battle/monsters/monster.h"
#include "game/common/constant.h"
#include "game/common/util.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Game {

// Slowing alone never brings the speed to 0, since both clamps have a floor. With a base speed of
// 2 and effects that sum to -0.7, the factor 0.3 is raised to 0.5, which gives 1 tile a second.
float Monster::MoveSpeed() const {
    using Kind = Data::StatusEffectType;
    if (WildUnitForStop || CountOf(Kind::Stun) > 0 || CountOf(Kind::Freeze) > 0) return 0;
    const float factor = std::clamp(1 + SumOf(Kind::MovSpeed) + addMovSpeed, 0.5f, 5.0f);
    return std::clamp(factor * info.MoveSpeed, 1.0f, 5.0f);
}

void Monster::UpdateMove() {
    if (IsArrived || !IsSpawned || !currentTile) return;
    if (nextTile) {
        // At most one step ends in a frame. If a long frame brings this to 2.5, one step is
        // finished, the monster is drawn at the end of the next, and the remaining 1.5 is used up
        // in later frames.
        lerpValue += Time::DeltaTime() * MoveSpeed();
        if (lerpValue >= 1) FinishStep();
    }
    if (!nextTile) {
        // The goal is tested only between steps, so arrival is reported at the centre of the goal
        // tile.
        if (currentTile->IsGoalTile()) return Arrived();
        SetNextTile();
    }
    // One that is walled in stands still, and asks again in the next frame.
    if (nextTile)
        GetNode().SetLocalPosition(
            Lerp(currentTile->Position, nextTile->Position, std::min(lerpValue, 1.0f)));
}

// What the step overshot carries into the next one.
void Monster::FinishStep() {
    // Shifts the three handles along by one: the old next becomes the current, and the old current
    // becomes the one before. The lines below rely on the new current tile.
    beforeTile = std::exchange(currentTile, std::exchange(nextTile, nullptr));
    lerpValue -= 1;
    // Needed when no further step follows, as UpdateMove then sets no position and the monster
    // would stop short of the centre.
    GetNode().SetLocalPosition(currentTile->Position);
    RefreshSorting();
    ApplyBuffs(currentTile->Buffs());
}

void Monster::SetNextTile() {
    if (!destinationTile) return;
    // The stored path is reused while it still leads on from here: on a path (2,5), (2,4), (2,3),
    // a monster at (2,4) goes to (2,3). Otherwise the field is asked for a new step.
    const auto here = std::ranges::find(movePathTiles, currentTile->GridPosition);
    if (here != movePathTiles.end() && here + 1 != movePathTiles.end() &&
        field->IsEmptyArround(*currentTile)) {
        nextTile = field->GetTile(here[1]);
    } else {
        TileList path;
        nextTile = field->GetNextMoveTile(*currentTile, beforeTile.Get(), *destinationTile, info.smart, path);
        movePathTiles.clear();
        for (const Tile* tile : path) movePathTiles.push_back(tile->GridPosition);
    }
    if (nextTile) LookAt(currentTile->GridPosition, nextTile->GridPosition);
}

void Monster::LookAt(Vec2Int before, Vec2Int next) {
    // Matters only when y is unchanged; a change of y decides the direction first.
    const Direction across = next.x >= before.x ? Direction::Right : Direction::Left;
    SpriteAnimation->SetDriection(next.y == before.y  ? across
                                  : next.y < before.y ? Direction::Down
                                                      : Direction::Up);
}

// Speed buffs add up, so 20 and 10 give 0.3, but only the first fire buff counts. Both start
// afresh on each call, so a bonus ends with the next tile entered.
void Monster::ApplyBuffs(std::span<const int> buffs) {
    addMovSpeed = 0;
    fireDamageBonus.reset();
    for (const int id : buffs) {
        const Data::Buff* const buff = Data::TableDataManager::Instance().GetBuff(id);
        if (!buff) continue;
        const auto value = static_cast<float>(buff->BuffValue);
        if (buff->BuffKind == Data::BuffKind::MovSpeed) addMovSpeed += value * 0.01f;
        if (buff->BuffKind == Data::BuffKind::FireDamage && !fireDamageBonus) fireDamageBonus = value;
    }
}

void Monster::RefreshSorting() {
    // Must come before the loop, which copies this order to the effects.
    body->SetSortingOrder(Constant::Str_Unit, Util::GetSortingOrder(currentTile->GridPosition));
    for (const auto& [name, object] : statusEffectObjects) {
        if (object) body->SortAlong(*object);
    }
}

}  // namespace Brackmoor::Game

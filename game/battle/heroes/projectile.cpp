/*
 * Moves a projectile from its launch point towards a unit or a tile, applies its action rows there
 * and returns it to its pool. Each update first drops a target that no longer counts, then follows
 * a unit that is left, and then either flies on or hits. The destination is stored apart from the
 * target, so the flight can end after the target is lost.
 */
#include "game/battle/heroes/projectile.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/common/constant.h"
#include "game/common/pools/object_pool.h"

namespace Brackmoor::Game {

void Projectile::Shot(Unit& unit, UnitBase& aimedAt, const ActionList& actions) {
    Launch(unit, aimedAt.Position(), actions);
    // Launch clears both targets, so the new one can only be stored after it.
    target = aimedAt;
}

void Projectile::Shot(Unit& unit, Tile& aimedAt, const ActionList& actions) {
    Launch(unit, aimedAt.WorldPosition(), actions);
    targetTile = aimedAt;
}

void Projectile::Launch(Unit& unit, Vec2 destination, const ActionList& actions) {
    TargetReset();
    shooter = unit;
    rows = actions;
    startPos = GetNode().Position();
    targetPosition = destination;
    progress = 0;
    PointAlong(targetPosition - startPos);
}

void Projectile::TargetReset() {
    target = nullptr;
    targetTile = nullptr;
}

void Projectile::Release() {
    TargetReset();
    GetNode().Get<ObjectPool>()->Release();
}

// The hit comes in the frame after the one that ends the flight.
void Projectile::Update() {
    if ((target && target->HasLeftFight()) || (targetTile && !targetTile->HasStandingRock())) TargetReset();
    if (target) targetPosition = target->Position();
    if (progress >= 1) {
        Attack();
    } else {
        Fly();
    }
}

void Projectile::Fly() {
    const float distance = glm::distance(startPos, targetPosition);
    const float travelled = info.speed * Constant::TileSize * Time::DeltaTime();
    // Progress grows by this frame's share of the present distance: 0.4 units travelled on a path
    // of 2 add 0.2. A distance of 0 counts as arrival, which avoids the division.
    progress = distance == 0 ? 1 : std::clamp(progress + travelled / distance, 0.0f, 1.0f);

    // The added height is 0 at both ends and equals arcHeight at progress 0.5, since 4 * 0.5 * 0.5
    // is 1.
    const Vec2 position =
        Lerp(startPos, targetPosition, progress) + Vec2(0, 4 * info.arcHeight * progress * (1 - progress));
    const Vec2 step = position - GetNode().Position();
    // The limit is on the squared length, so a step of 0.01 units or less keeps the former angle.
    if (glm::dot(step, step) > 0.0001f) PointAlong(step);
    GetNode().SetPosition(position);
}

void Projectile::Attack() {
    // The first row may kill the target; the others are still applied, since one of them may be a blast.
    UnitBase* const struck = target.Get();
    for (const Data::Actions* row : rows) {
        // If the shooter is gone by now, the projectile lands without applying a row.
        if (shooter && struck) shooter->ApplyUnitAction(*struck, *row);
        if (shooter && targetTile) shooter->ApplyUnitAction(*targetTile, *row);
    }
    Release();
}

void Projectile::PointAlong(Vec2 direction) {
    GetNode().SetLocalRotation(glm::degrees(std::atan2(direction.y, direction.x)));
}

}  // namespace Brackmoor::Game

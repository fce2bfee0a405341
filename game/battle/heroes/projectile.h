// Carries action rows from a hero to a monster or a rock, homing as it flies. One whose target leaves the
// fight lands where that last stood, and hits nothing. It is pooled, and flies in every state of the play.
#pragma once

#include "game/battle/heroes/unit.h"

namespace Brackmoor::Game {

struct ProjectileInfo {
    // Tiles a second.
    float speed = 1;
    // The height of the arc at mid-flight, in world units.
    float arcHeight = 0;
};

class Projectile : public Component {
public:
    explicit Projectile(ProjectileInfo info) : info(info) {}

    // From where it stands now.
    void Shot(Unit& unit, UnitBase& aimedAt, const ActionList& actions);
    void Shot(Unit& unit, Tile& aimedAt, const ActionList& actions);
    void TargetReset();
    void Release();

private:
    void Launch(Unit& unit, Vec2 destination, const ActionList& actions);
    void Update() override;
    void Fly();
    void Attack();
    void PointAlong(Vec2 direction);

    ProjectileInfo info;
    Handle<Unit> shooter;
    ActionList rows;
    Handle<UnitBase> target;
    Handle<Tile> targetTile;
    Vec2 startPos{0}, targetPosition{0};
    float progress = 0;
};

}  // namespace Brackmoor::Game

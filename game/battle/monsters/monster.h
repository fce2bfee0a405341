// An enemy that walks from a spawn tile to a goal. Each life ends in at most one report, of its death or its
// arrival, after which the spawner releases it. It moves and suffers only while a wave is being fought.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/field/tile.h"
#include "game/battle/monsters/monster_body.h"
#include "game/battle/units/direction_sprite_animation.h"
#include "game/battle/units/unit_base.h"

namespace Brackmoor::Game {

class FieldManager;

struct MonsterInfo {
    float Hp = 0;
    // Tiles a second.
    float MoveSpeed = 0;
    float Def = 0;
    // The chance, out of 100, that a step beside a wall follows the shortest path.
    float smart = 0;
    bool isBoss = false;
    // The first part of its frames' names.
    std::string firstName;
};

// A hit that repeats: at most one for each action row.
struct RepeatAction {
    const Data::Actions* Source = nullptr;
    // The row that each hit applies.
    const Data::Actions* Hit = nullptr;
    Handle<Unit> attacker;
    int count = 0;
    float repeatTime = 0;
    float timer = 0;
};

class Monster : public UnitBase {
public:
    Monster(MonsterBody& body, DirectionSpriteAnimation& spriteAnimation)
        : SpriteAnimation(&spriteAnimation), body(&body) {}

    std::function<void()> OnArrived, OnDead;
    DirectionSpriteAnimation* SpriteAnimation;
    // The beast that holds it still, and the one that has chosen it as prey.
    Handle<Unit> WildUnitForStop, WildUnitTarget;

    void Spawn(Tile& spawnTile, const MonsterInfo& spawnInfo);
    void Release() override;

    bool IsBoss() const { return info.isBoss; }
    float Hp() const { return info.Hp; }
    Tile* CurrentTile() const { return currentTile.Get(); }
    // Tiles a second; 0 while it is stunned, frozen or held.
    float MoveSpeed() const;
    void LookAt(Vec2Int before, Vec2Int next);

    void Damaged(float power, const std::string& effect, Data::AttributeType attributeType) override;
    void StatusEffect(const Game::StatusEffect& statusEffect, const std::string& effectName) override;
    void AddRepeatAction(Unit& attacker, const Data::Actions& repeatAction) override;

    // The first beast to ask gets it.
    bool SetWildUnitTarget(Unit& wild) { return Claim(WildUnitTarget, wild); }
    bool StopByWild(Unit& wild) { return Claim(WildUnitForStop, wild); }
    void ResetWildUnitTarget(const Unit& wild);
    void ResetStopByWild(const Unit& wild);

protected:
    Node* GetEffectObject(const Game::StatusEffect& statusEffect, const std::string& effectName) override;

private:
    static bool Claim(Handle<Unit>& claim, Unit& wild);
    // Out of its pool, and neither dead nor arrived: it can still be hit, and take effects and repeated hits.
    bool IsInFight() const { return isOutOfPool && !HasLeftFight(); }

    void Update() override;
    Task<> FinishSpawn();
    void UpdateRepeatActions();
    void Arrived();
    void Dead();

    // monster_movement.cpp
    void UpdateMove();
    void FinishStep();
    void SetNextTile();
    void ApplyBuffs(std::span<const int> buffs);
    void RefreshSorting();

    MonsterBody* body;
    MonsterInfo info;
    float fullHp = 0;
    // From Spawn to Release: the life that its handles name.
    bool isOutOfPool = false;
    std::vector<RepeatAction> repeatActions;

    Handle<Game::FieldManager> field;
    Handle<Tile> destinationTile, beforeTile, currentTile, nextTile;
    // The last path found; empty after a step taken at random.
    std::vector<Vec2Int> movePathTiles;
    // How far the step from the current tile to the next has come.
    float lerpValue = 0;
    // From the buffs of the last tile entered: a fraction of its speed, and hundredths of the fire damage.
    float addMovSpeed = 0;
    std::optional<float> fireDamageBonus;
};

}  // namespace Brackmoor::Game

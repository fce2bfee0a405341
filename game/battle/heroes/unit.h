// A hero: part of a piece, a legend on its place, or a gate keeper. It is pooled; SetUnit begins a life.
// While a wave is fought, one that is placed and owned runs its UnitAttack.
#pragma once

#include <vector>

#include "game/battle/field/tile.h"
#include "game/battle/heroes/unit_attack.h"
#include "game/battle/heroes/unit_body.h"
#include "game/battle/heroes/unit_tile.h"
#include "game/battle/units/direction_sprite_animation.h"
#include "game/battle/units/unit_base.h"

namespace Brackmoor::Game {

class SubUnit;

namespace UnitKind {
inline constexpr int GateKeeper = 1;
// Each cell of this unit's piece is one of three variants, whose ids are this plus 10000, 20000 and 30000.
inline constexpr int Mixed = 3005, VariantStep = 10000;
}  // namespace UnitKind

enum class UnitState { None, Idle, Attack, Skill, Dead, Statue };

// What a hero's tile adds: fractions of its power and speed, and cells of range.
struct UnitStats {
    float AddAtkPower = 0;
    float AddAtkSpeed = 0;
    float AddAtkRange = 0;

    void Clear() { *this = {}; }
};

class Unit : public UnitBase {
public:
    // Found on waking.
    Game::UnitAttack* UnitAttack = nullptr;
    Game::UnitTile* UnitTile = nullptr;
    Game::UnitBody* UnitBody = nullptr;
    DirectionSpriteAnimation_Unit* UnitSpriteAnimation = nullptr;

    const Data::Unit* UnitData = nullptr;
    int UnitLevel = 1;
    // A hero that the player does not own stands as a statue.
    bool IsActivate = false;
    bool IsPlaced = false;
    UnitStats AddStats;
    // None until the choice of targets settles it.
    Direction AttackDirection = Direction::Down;
    // Its first cell.
    Handle<Game::Tile> Tile;

    void SetUnit(const Data::Unit& row);
    virtual void SetPlaced(Game::Tile& tile);
    void PlaceAction();
    // Wakes a statue whose hero the player has come to own.
    void RefreshActive();
    virtual void BattleStart();
    void StartAction();
    void BattleEnd() override;
    void Release() override;

    UnitState State() const { return state; }
    virtual void ChangeState(UnitState next);
    bool IsLegend() const { return UnitData->Grade == Data::UnitGrade::Legend; }

    virtual float AttackPower() const;
    // Attacks a second.
    virtual float AttackSpeed() const;
    // In world units, and in cells.
    float AttackRange() const { return ReachOf(AttackRangeForUI()); }
    float AttackRangeForUI() const { return UnitData->AttackRange + AddStats.AddAtkRange; }
    // How far a range of so many cells reaches in the world: to the far edge of the last one.
    static float ReachOf(float cells) { return (cells + 0.5f) * 0.5f; }
    Vec2 PositionShoot() const { return UnitBody->ShootPosition(AttackDirection); }

    // Towards its attack, or else down.
    void LookAt(bool hasTarget);
    void Mirror(bool faceRight);
    void RotateEffect(Direction direction);

    void AddSubUnit(SubUnit& unit);
    void RemoveSubUnit(const SubUnit& unit);

    // unit_actions.cpp
    float DamageOf(const Data::Actions& row) const;
    void ApplyUnitAction(UnitBase& target, const Data::Actions& row, int depth = 0);
    void ApplyUnitAction(Game::Tile& targetTile, const Data::Actions& row);

protected:
    void Awake() override;
    void OnEnable() override;
    void AttachEffectObject(Node& object, Vec2 offset) override;

    void BeginLife(const Data::Unit& row);
    virtual void UpdateState();
    virtual void UpdateIdle() {}
    virtual void UpdateDead() {}
    // The events of its clips.
    virtual void AttackAction() { UnitAttack->AttackAction(*this); }
    virtual void SkillAction() { UnitAttack->SkillAction(*this); }
    virtual void PlayAttackEffect() { UnitAttack->PlayAttackEffect(); }
    virtual void PlaySkillEffect() { UnitAttack->PlaySkillEffect(); }

    UnitState state = UnitState::None;

private:
    void Update() override;
    void ApplyTileBuffs(std::span<const int> buffs);
    float PowerFactor() const;
    void RunFurtherActions(const Data::Actions& row, int depth);

    std::vector<Handle<SubUnit>> subUnits;
};

// The object of a row's template from its pool. A row without a template is logged, and gives null.
Node* TakeUnitObject(const Data::Unit& row);

// Its component of the wanted class. A hero of another class goes back to its pool; an object that holds no
// hero at all is left as it is.
template <class T>
T* TakeUnit(const Data::Unit& row) {
    Node* const object = TakeUnitObject(row);
    if (!object) return nullptr;
    T* const unit = object->Get<T>();
    Unit* const other = unit ? nullptr : object->Get<Unit>();
    if (other) other->Release();
    return unit;
}

}  // namespace Brackmoor::Game

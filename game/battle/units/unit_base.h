// What heroes and monsters share: their status effects, each name shown by one pooled object.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "game/battle/units/status_effect.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class Unit;

class UnitBase : public Component {
public:
    // Only monsters set these.
    bool IsArrived = false;
    bool IsDead = false;
    // Its spawn is over: it may move and be aimed at.
    bool IsSpawned = false;

    Vec2 Position() const { return GetNode().Position(); }
    // Killed, or through a goal: no hero aims at it any more, though it may stay on the field a moment.
    bool HasLeftFight() const { return IsDead || IsArrived; }

    // `effectName` names the visual effect to show, not the status effect.
    virtual void StatusEffect(const Game::StatusEffect& statusEffect, const std::string& effectName);
    virtual void Damaged(float /*damage*/, const std::string& /*effect*/, Data::AttributeType) {}
    virtual void Release() {}
    virtual void BattleEnd() {}
    virtual void AddRepeatAction(Unit& /*attacker*/, const Data::Actions& /*repeatAction*/) {}

    const std::vector<Game::StatusEffect>& StatusEffects() const { return statusEffects; }
    int CountOf(Data::StatusEffectType kind) const;
    float SumOf(Data::StatusEffectType kind) const;

    void UpdateStatusEffect();
    void RemoveStatusEffect(const std::string& statusEffectName);
    // All but the eternal ones.
    void ClearStatusEffects();

protected:
    virtual Node* GetEffectObject(const Game::StatusEffect& statusEffect, const std::string& effectName);
    // Places an effect's object on the body.
    virtual void AttachEffectObject(Node& object, Vec2 offset);
    // For the end of a life: the eternal ones too.
    void DropAllStatusEffects();

    std::vector<std::pair<std::string, Handle<Node>>> statusEffectObjects;

private:
    void StoreStatusEffect(const Game::StatusEffect& statusEffect);
    void ReleaseEffectObject(const std::string& name);

    std::vector<Game::StatusEffect> statusEffects;
};

}  // namespace Brackmoor::Game

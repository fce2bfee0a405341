/*
 * Keeps the status effects on a unit, together with the visual objects that show them. There are
 * two lists: one of effects, where a name may occur more than once, and one of objects, with at
 * most one for a name. A new effect contends with a stored one of its name before it goes in,
 * unless it overlaps. The update counts down the timed ones, and one that runs out gives up the
 * object unless another of its name still needs it. Objects come from the pool and go back to it
 * through ReleaseEffectObject.
 */
#include "game/battle/units/unit_base.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/common/pools/object_pool_manager.h"

namespace Brackmoor::Game {
namespace {

using Kind = Data::StatusEffectType;
using EffectObject = std::pair<std::string, Handle<Node>>;

// On a unit an endless effect also gives way to a stronger one. The map's contest has no such clause: it
// holds only the timed effects of the battle items.
bool Beats(const StatusEffect& challenger, const StatusEffect& stored) {
    // An infinite 0.2 gives way to an infinite 0.3, though neither duration, say -1 on both, is
    // the longer.
    return challenger.Outlasts(stored) || (stored.Infinite && challenger.StatusValue > stored.StatusValue);
}

// Where on its carrier an effect's object is shown, if it is.
std::optional<Vec2> OffsetOf(const StatusEffect& effect) {
    switch (effect.statusEffect) {
        // The sign decides: a slowing of movement shows and a speeding-up does not, while for the
        // two attack kinds below it is the other way round.
        case Kind::MovSpeed: return effect.StatusValue < 0 ? std::optional(Vec2(0)) : std::nullopt;
        case Kind::AtkSpeed:
        case Kind::AtkPower: return effect.StatusValue > 0 ? std::optional(Vec2(0)) : std::nullopt;
        case Kind::Stun: return Vec2(0, 0.3f);
        case Kind::Burn:
        case Kind::Freeze: return Vec2(0);
        default: return std::nullopt;
    }
}

}  // namespace

void UnitBase::StatusEffect(const Game::StatusEffect& statusEffect, const std::string& effectName) {
    if (statusEffect.statusEffect == Kind::None) return;
    StoreStatusEffect(statusEffect);

    const std::string& name = statusEffect.effectName;
    if (name.empty() || std::ranges::count(statusEffectObjects, name, &EffectObject::first) > 0) return;
    if (Node* object = GetEffectObject(statusEffect, effectName))
        statusEffectObjects.emplace_back(name, object);
}

void UnitBase::StoreStatusEffect(const Game::StatusEffect& statusEffect) {
    const auto rival =
        std::ranges::find(statusEffects, statusEffect.effectName, &Game::StatusEffect::effectName);
    // The search finds the first of the name. An overlapping newcomer skips the contest and is
    // added beside it.
    if (!statusEffect.Overlap && rival != statusEffects.end()) {
        if (!Beats(statusEffect, *rival)) return;
        statusEffects.erase(rival);
    }
    statusEffects.push_back(statusEffect);
}

Node* UnitBase::GetEffectObject(const Game::StatusEffect& statusEffect, const std::string& effectName) {
    Node* const object = effectName.empty() ? nullptr : ObjectPoolManager::Instance().GetFxObject(effectName);
    if (!object) return nullptr;
    // One that is not attached would show wherever its last life left it.
    const auto offset = OffsetOf(statusEffect);
    if (offset) {
        AttachEffectObject(*object, *offset);
    } else {
        // Hidden but still handed back, so that the caller lists it and it returns to the pool
        // when its effect ends.
        object->SetActive(false);
    }
    return object;
}

void UnitBase::AttachEffectObject(Node& object, Vec2 offset) {
    object.SetParent(&GetNode(), false);
    object.SetLocalPosition(offset);
    object.SetLocalScale(1);
}

int UnitBase::CountOf(Kind kind) const {
    return static_cast<int>(std::ranges::count(statusEffects, kind, &Game::StatusEffect::statusEffect));
}

float UnitBase::SumOf(Kind kind) const {
    float sum = 0;
    for (const Game::StatusEffect& effect : statusEffects) {
        if (effect.statusEffect == kind) sum += effect.StatusValue;
    }
    return sum;
}

void UnitBase::UpdateStatusEffect() {
    // Runs backwards, so that an erase at i moves only entries already visited.
    for (std::size_t i = statusEffects.size(); i-- > 0;) {
        Game::StatusEffect& effect = statusEffects[i];
        if (effect.Infinite) continue;
        effect.Duration -= Time::DeltaTime();
        if (effect.IsRunning()) continue;

        const auto keepsObject = [&](const auto& other) {
            return other.effectName == effect.effectName && other.IsRunning();
        };
        // The effect itself has run out and does not count here. The object is released before the
        // erase, since the name is read from the entry.
        if (std::ranges::none_of(statusEffects, keepsObject)) ReleaseEffectObject(effect.effectName);
        statusEffects.erase(statusEffects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void UnitBase::RemoveStatusEffect(const std::string& name) {
    const auto found = std::ranges::find(statusEffects, name, &Game::StatusEffect::effectName);
    if (found == statusEffects.end()) return;
    // Effects laid by the map do not hold the object here, unlike in UpdateStatusEffect.
    const auto keepsObject = [&](const auto& other) {
        return other.effectName == name && !other.MapEffect && other.IsRunning();
    };
    if (std::ranges::none_of(statusEffects, keepsObject)) ReleaseEffectObject(name);
    // Erased last, as the name passed in may belong to this very entry.
    statusEffects.erase(found);
}

void UnitBase::ClearStatusEffects() {
    // Goes through a copy, since ReleaseEffectObject erases from the list itself.
    for (const auto& [name, object] : std::vector(statusEffectObjects)) {
        const auto first = std::ranges::find(statusEffects, name, &Game::StatusEffect::effectName);
        if (first == statusEffects.end() || !first->Eternal) ReleaseEffectObject(name);
    }
    std::erase_if(statusEffects, [](const Game::StatusEffect& effect) { return !effect.Eternal; });
}

void UnitBase::DropAllStatusEffects() {
    // With the effects gone first, ClearStatusEffects finds no eternal one and releases every
    // object.
    statusEffects.clear();
    ClearStatusEffects();
}

void UnitBase::ReleaseEffectObject(const std::string& name) {
    const auto found = std::ranges::find(statusEffectObjects, name, &EffectObject::first);
    if (found == statusEffectObjects.end()) return;
    if (found->second) ObjectPoolManager::Instance().ReleaseObject(*found->second);
    // The entry goes even when its handle is empty, so the name can get a new object later.
    statusEffectObjects.erase(found);
}

}  // namespace Brackmoor::Game

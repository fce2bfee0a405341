// Lightning and snow: the items that act on the whole map.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/render/camera.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/items/game_item_manager.h"
#include "game/battle/monsters/monster.h"
#include "game/battle/units/action_fields.h"
#include "game/battle/units/hit_effect.h"
#include "game/common/pools/object_pool_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/monster_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {
namespace {

// A strike finds its target only when it falls.
Task<> DoThunder(const Data::GameItem* row, float delay) {
    // Real time, so strikes keep falling while the game's own time is paused, as during an offer
    // to buy.
    co_await DelayReal(delay);
    const std::vector<Monster*> monsters = MonsterManager::Instance().Monsters();
    // With no monster left the strike still lands, for show only, on a random tile.
    if (!monsters.empty()) {
        const auto damage = static_cast<float>(FieldOf(*row, row->IntValue, 2));
        monsters[Random::Shared().Next(static_cast<int>(monsters.size()))]->Damaged(
            damage, row->FxName, Data::AttributeType::Normal);
    } else if (const Tile* tile = StageSelectManager::Instance().SelectedFieldManager().GetRandomTile()) {
        ShowHitEffect(row->FxName, tile->WorldPosition());
    }
    SoundManager::Instance().PlayEffect("sfx_ingame_item_lightning");
}

void ReturnToPool(const Handle<Node>& object) {
    if (object) ObjectPoolManager::Instance().ReleaseObject(*object);
}

}  // namespace

// One strike falls somewhere in each equal slice of the spread.
void GameItemManager::StartThunder(const Data::GameItem& row) {
    // IntValue holds several fields: the spread in seconds when no index is given, the number of
    // strikes at 1 and the damage at 2.
    const int count = FieldOf(row, row.IntValue, 1);
    for (int i = 0; i < count; ++i) {
        // A spread of 3 seconds with 6 strikes gives slices of 0.5, so the strike with i = 2 falls
        // between 1.0 and 1.5. A count of zero never gets here, so nothing is divided by it.
        const float slice = static_cast<float>(FieldOf(row, row.IntValue)) / static_cast<float>(count);
        // The task keeps a pointer to the row, which therefore has to outlive the last strike.
        strikes.Start(DoThunder(&row, slice * (static_cast<float>(i) + Random::Shared().Range(0, 1))));
    }
}

void GameItemManager::StatusEffect(const Game::StatusEffect& effect, const std::string& objectName) {
    if (effect.statusEffect == Data::StatusEffectType::None) return;
    const auto rival = std::ranges::find(statusEffects, effect.effectName, &Game::StatusEffect::effectName);
    // Without Overlap there is one entry for each name. If the new effect doesn't outlast the
    // running one, the entry stays as it is, but the monsters below are still frozen, including
    // those that came since.
    if (effect.Overlap || rival == statusEffects.end()) {
        statusEffects.push_back(effect);
    } else if (effect.Outlasts(*rival)) {
        // In its place, where a unit's winner goes to the end of the list: only the update walks this one.
        *rival = effect;
    }

    Handle<Node>& object = statusEffectObjects[effect.effectName];
    // An object already on show is used again. Otherwise one is fetched, and if the pool has none
    // to give, the effect runs without it.
    if (!object && (object = ObjectPoolManager::Instance().GetFxObject(objectName))) {
        // A pooled object may come back with the scale of its last use.
        object->SetLocalScale(1);
        object->SetPosition({Camera::Main()->GetNode().Position().x, 0});
    }
    for (Monster* monster : MonsterManager::Instance().Monsters()) {
        // The monsters' own duration is far longer than the item's 5 seconds on purpose: the entry
        // in statusEffects keeps the time, and RemoveStatusEffect lifts the freeze by name.
        monster->StatusEffect({.effectName = effect.effectName,
                               .statusEffect = Data::StatusEffectType::Freeze,
                               .Duration = 999,
                               .FxName = effect.FxName,
                               .MapEffect = true},
                              effect.FxName);
    }
}

void GameItemManager::Update() {
    // Walks backwards because RemoveStatusEffect erases the entry: those that move down have been
    // visited already. The test comes before the decrement, so the unsigned index ends the loop at
    // zero.
    for (std::size_t i = statusEffects.size(); i-- > 0;) {
        if (!statusEffects[i].Infinite) statusEffects[i].Duration -= Time::DeltaTime();
        if (!statusEffects[i].IsRunning()) RemoveStatusEffect(i);
    }
}

void GameItemManager::RemoveStatusEffect(std::size_t index) {
    // Copied, since the erase below destroys the entry that holds it.
    const std::string name = statusEffects[index].effectName;
    statusEffects.erase(statusEffects.begin() + static_cast<std::ptrdiff_t>(index));
    for (Monster* monster : MonsterManager::Instance().Monsters()) monster->RemoveStatusEffect(name);
    // The object over the map stays while another effect of the same name is running.
    if (std::ranges::none_of(statusEffects, [&](const auto& other) {
            return other.effectName == name && other.IsRunning();
        })) {
        ReturnToPool(statusEffectObjects[name]);
    }
}

void GameItemManager::ClearStatusEffects() {
    // The map is emptied before the objects go back, so no entry still points to one that the pool
    // may hand out again.
    for (const auto& [name, object] : std::exchange(statusEffectObjects, {})) ReturnToPool(object);
    statusEffects.clear();
}

}  // namespace Brackmoor::Game

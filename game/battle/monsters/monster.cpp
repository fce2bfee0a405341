/*
 * Runs one life of a pooled monster, from spawning to its death or arrival. Spawn sets up the
 * state, Update then works through repeated hits, status effects and movement in that order, and
 * Release hands the node back to its pool. Repeated hits go through Damaged like direct ones, and
 * Damaged calls Dead once the health runs out. IsDead and IsArrived are set before their callbacks
 * run, because a callback may release the monster.
 */
#include "game/battle/monsters/monster.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/heroes/unit.h"
#include "game/battle/units/action_fields.h"
#include "game/battle/units/hit_effect.h"
#include "game/common/pools/object_pool.h"
#include "game/stage/hud/game_ui_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {

void Monster::Spawn(Tile& spawnTile, const MonsterInfo& spawnInfo) {
    info = spawnInfo;
    info.smart = static_cast<float>(info.isBoss ? 90 : GameSceneManager::Instance().GetRandom(20, 60));
    // Kept apart because Damaged lowers info.Hp, and the health bar divides by the starting value.
    fullHp = info.Hp;
    isOutOfPool = true;
    IsSpawned = IsArrived = IsDead = false;

    field = StageSelectManager::Instance().SelectedFieldManager();
    currentTile = spawnTile;
    beforeTile = nextTile = nullptr;
    destinationTile = field->GetRandomGoalTile();
    movePathTiles.clear();
    lerpValue = 0;
    // An empty list clears the speed and fire bonus left by the last tile of an earlier life.
    ApplyBuffs({});

    RefreshSorting();
    body->ResetColor();
    body->ShowHealth(1);
    SpriteAnimation->FirstName = info.firstName;
    SpriteAnimation->SetDriection(Direction::Down);
    SpriteAnimation->Character->Sprite = nullptr;
    SpriteAnimation->Animator()->Play("Spawn");
    Run(FinishSpawn());
}

// UpdateMove does nothing until IsSpawned is set, so the monster stands still for 0.4 s of real
// time.
Task<> Monster::FinishSpawn() {
    co_await DelayReal(0.4);
    IsSpawned = true;
}

void Monster::Release() {
    // A second call finds the flag already down, so the node is released once for each Spawn.
    if (!std::exchange(isOutOfPool, false)) return;
    WildUnitForStop = WildUnitTarget = nullptr;
    DropAllStatusEffects();
    repeatActions.clear();
    GetNode().Get<ObjectPool>()->Release();
}

void Monster::Update() {
    if (!GameSceneManager::IsWaveBattle()) return;
    UpdateRepeatActions();
    // A repeated hit can kill, and the report of that death can release the monster within this
    // very call.
    if (!isOutOfPool) return;
    UpdateStatusEffect();
    UpdateMove();
}

// A blow that comes in the same moment as the killing one still shows its number.
void Monster::Damaged(float power, const std::string& effect, Data::AttributeType attributeType) {
    if (!IsInFight() && !IsDead) return;
    // A bonus of 50 turns a fire blow of 20 into 20 * (50 + 100) * 0.01 = 30.
    if (attributeType == Data::AttributeType::Fire && fireDamageBonus)
        power *= (*fireDamageBonus + 100) * 0.01f;
    info.Hp -= power;

    GameUIManager::Instance().ShowDamage(*this, power);
    SoundManager::Instance().PlayHitEffect();
    ShowHitEffect(effect, Position() + Vec2(0, 0.1f));
    // Without this, a second blow would run Dead again and report the same death twice.
    if (IsDead) return;
    body->SetColor(Colors::Red);
    body->ShowHealth(info.Hp / fullHp);
    if (info.Hp <= 0) Dead();
}

void Monster::StatusEffect(const Game::StatusEffect& statusEffect, const std::string& effectName) {
    if (IsInFight()) UnitBase::StatusEffect(statusEffect, effectName);
}

Node* Monster::GetEffectObject(const Game::StatusEffect& statusEffect, const std::string& effectName) {
    Node* const object = UnitBase::GetEffectObject(statusEffect, effectName);
    if (object) body->SortAlong(*object);
    return object;
}

void Monster::AddRepeatAction(Unit& attacker, const Data::Actions& row) {
    if (!IsInFight()) return;
    // A row that is already running gets no second entry: its count and interval are renewed,
    // while its timer and first attacker stay.
    auto running = std::ranges::find(repeatActions, &row, &RepeatAction::Source);
    if (running == repeatActions.end()) {
        const Data::Actions* const hit = FindAction(FieldOf(row, row.StringFields));
        if (!hit) return;
        running = repeatActions.insert(running, {.Source = &row, .Hit = hit, .attacker = attacker});
    }
    running->count = FieldOf(row, row.IntFields);
    running->repeatTime = FieldOf(row, row.FloatFields);
}

void Monster::UpdateRepeatActions() {
    // Going backwards, an erased entry shifts none that are still to be visited.
    for (std::size_t i = repeatActions.size(); i-- > 0 && IsInFight();) {
        RepeatAction& repeat = repeatActions[i];
        repeat.timer += Time::DeltaTime();
        if (repeat.timer < repeat.repeatTime) continue;
        // The excess is kept so that the rhythm holds: at 0.5 s, a timer of 0.52 leaves 0.02
        // towards the next hit.
        repeat.timer -= repeat.repeatTime;

        // The hit comes last: a killing one empties the list.
        const Unit* const attacker = repeat.attacker.Get();
        // Read before the erase, after which repeat no longer refers to this entry.
        const Data::Actions& hit = *repeat.Hit;
        // With a count of 3, the third hit brings it to 0: the entry goes, yet that hit still
        // lands. If the attacker is gone, the entry ends without a hit.
        if (!attacker || --repeat.count <= 0)
            repeatActions.erase(repeatActions.begin() + static_cast<std::ptrdiff_t>(i));
        if (attacker && hit.ActionType == Data::ActionType::Damage) {
            Damaged(attacker->DamageOf(hit), hit.TargetEffect, hit.Attribute);
        }
    }
}

void Monster::Arrived() {
    IsArrived = true;
    body->ShowHealth(1);
    SpriteAnimation->Animator()->Play("Hide");
    if (OnArrived) OnArrived();
}

void Monster::Dead() {
    IsDead = true;
    ShowHitEffect("Poof", Position());
    GetNode().SetActive(false);
    if (OnDead) OnDead();
}

bool Monster::Claim(Handle<Unit>& claim, Unit& wild) {
    // A held claim is refused even to the beast that holds it.
    if (claim) return false;
    claim = wild;
    return true;
}

void Monster::ResetWildUnitTarget(const Unit& wild) {
    if (WildUnitTarget == &wild) WildUnitTarget = nullptr;
}

void Monster::ResetStopByWild(const Unit& wild) {
    if (WildUnitForStop == &wild) WildUnitForStop = nullptr;
}

}  // namespace Brackmoor::Game

/*
 * Spawns the monsters of a wave, one at a time from a routine, and keeps the list of those still
 * alive. Strength and looks are worked out from the stage's row and the number of the wave. A
 * monster leaves the list when it arrives or dies, and GameSceneManager takes an ended spawn with
 * an empty list for a won wave. The stage's data must be set before StartSpawn.
 */
#include "game/stage/play/monster_manager.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "game/battle/field/field_manager.h"
#include "game/common/pools/object_pool_manager.h"
#include "game/data/assets/resource_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"

namespace Brackmoor::Game {
namespace {

constexpr float SpawnInterval = 0.5f;
// The looks of ordinary monsters, which share a stage's waves between them.
constexpr int MonsterKind = 4;

MonsterInfo OrdinaryMonster(const Data::Stage& stage, int wave) {
    // Growth is linear on the first wave's value: 100 with a growth of 0.1 is 100 in wave 1 and
    // 150 in wave 6.
    const auto grown = [wave](float first, float growth) {
        return first * (growth * static_cast<float>(wave - 1) + 1);
    };
    // With 20 waves each look lasts 5, so wave 6 brings mon_02. With 10 it lasts 2, and the inner
    // min keeps waves 9 and 10 at mon_04. The max avoids a division by zero in stages of fewer
    // than 4 waves.
    const int look = std::min((wave - 1) / std::max(stage.TotalWave / MonsterKind, 1), MonsterKind - 1) + 1;
    return {.Hp = grown(stage.MonHp, stage.MonHpAdd),
            .MoveSpeed = grown(stage.MonSpeed, stage.MonSpeedAdd),
            .firstName = Format("mon_{0:00}", look)};
}

// A boss walks as fast as the others of its wave.
std::optional<MonsterInfo> Boss(const Data::Stage& stage, int wave) {
    const int index = GameSceneManager::Instance().BossIndex(wave);
    if (index < 0) return std::nullopt;
    // The lists run parallel to BossWave. If one is too short, the wave goes on without its boss.
    if (index >= std::ssize(stage.BossHp) || index >= std::ssize(stage.BossPrefab)) {
        Log::ErrorOnce(
            Format("Stage {0}: the boss of wave {1} lacks BossHp or BossPrefab", stage.StringId, wave));
        return std::nullopt;
    }
    return MonsterInfo{.Hp = static_cast<float>(stage.BossHp[index]),
                       .MoveSpeed = OrdinaryMonster(stage, wave).MoveSpeed,
                       .isBoss = true,
                       .firstName = ToLower(stage.BossPrefab[index])};
}

// Takes a handle because the monster may be gone by the end of the wait.
Task<> ReleaseAfterHiding(Handle<Monster> monster) {
    co_await DelayReal(0.5);
    if (monster) monster->Release();
}

}  // namespace

// A copy, so a caller can kill monsters while looping over it, although each death changes the
// list itself.
std::vector<Monster*> MonsterManager::Monsters() const {
    std::vector<Monster*> copy;
    for (const Handle<Monster>& monster : monsters) copy.push_back(monster.Get());
    return copy;
}

void MonsterManager::StartSpawn(int wave) {
    SpawnEnd();
    spawnRoutine = StartRoutine(DoSpawnMonster(wave));
}

Task<> MonsterManager::DoSpawnMonster(int wave) {
    SpawnCount = 0;
    if (const auto boss = Boss(*stageData, wave)) {
        // The boss comes first and counts towards MonSpawn: with 20, it is followed by 19 ordinary
        // monsters.
        SpawnMonster(*boss, SpawnCount++);
        co_await DelayGame(SpawnInterval);
    }
    const MonsterInfo info = OrdinaryMonster(*stageData, wave);
    // The timer starts full, so the first monster comes as soon as game time moves.
    for (float timer = SpawnInterval; SpawnCount < stageData->MonSpawn; co_await NextFrame()) {
        timer += Time::DeltaTime();
        if (timer <= SpawnInterval) continue;
        // Subtracting keeps the remainder, so uneven frames do not slow the pace.
        timer -= SpawnInterval;
        // The count grows even if no monster could be placed; otherwise the loop might never end.
        SpawnMonster(info, SpawnCount++);
    }
}

Monster* MonsterManager::SpawnMonster(const MonsterInfo& info, int spawnCount) {
    const StageController& stage = StageSelectManager::Instance().SelectedStageController();
    Tile* const tile = stage.FieldManager->GetSpawnTile(spawnCount);
    Node* const object = tile ? ObjectPoolManager::Instance().GetObjectOrCreate(
                                    Data::ResourceManager::Instance().GetMonsterPrefab())
                              : nullptr;
    if (!object) return nullptr;

    object->SetParent(stage.TransformMonsters, false);
    object->SetLocalPosition(tile->Position);
    Monster& monster = *object->Get<Monster>();
    monsters.emplace_back(monster);
    // Set on every spawn, as the object may come from the pool with the hooks of an earlier use,
    // and before Spawn sets the monster going.
    monster.OnArrived = [this, &monster] { ArrivedMonster(monster); };
    monster.OnDead = [this, &monster] { DeadMonster(monster); };
    monster.Spawn(*tile, info);
    return &monster;
}

void MonsterManager::ArrivedMonster(Monster& monster) {
    // Off the list at once, so it no longer holds up the end of the wave, while the object itself
    // stays for another half second.
    std::erase(monsters, &monster);
    GameSceneManager::Instance().ArrivedEnemy(monster);
    Run(ReleaseAfterHiding(monster));
}

void MonsterManager::DeadMonster(Monster& monster) {
    std::erase(monsters, &monster);
    monster.Release();
}

void MonsterManager::ClearMonster() {
    SpawnEnd();
    // The list is emptied before the first release, so nothing that a release sets off can disturb
    // the loop.
    for (const Handle<Monster>& monster : std::exchange(monsters, {})) monster->Release();
}

}  // namespace Brackmoor::Game

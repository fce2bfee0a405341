// Sends the monsters of a wave onto the field, and owns them until they die or arrive.
#pragma once

#include <vector>

#include "game/battle/monsters/monster.h"
#include "game/common/singleton.h"

namespace Brackmoor::Game {

class MonsterManager : public Singleton<MonsterManager> {
public:
    // Of the present wave, its boss included.
    int SpawnCount = 0;

    // In the order they spawned. The first is a copy that may be walked while monsters die.
    std::vector<Monster*> Monsters() const;
    const std::vector<Handle<Monster>>& LiveMonsters() const { return monsters; }

    void SetStageData(const Data::Stage& stage) { stageData = &stage; }
    // A boss comes first, and then one monster every half second of game time.
    void StartSpawn(int wave);
    bool HasEndedSpawn() const { return !IsRunning(spawnRoutine); }
    void SpawnEnd() { Stop(spawnRoutine); }
    // On the spawn tile whose turn it is; null on a field without any.
    Monster* SpawnMonster(const MonsterInfo& info, int spawnCount);
    // Also ends the spawning.
    void ClearMonster();

private:
    Task<> DoSpawnMonster(int wave);
    void ArrivedMonster(Monster& monster);
    void DeadMonster(Monster& monster);

    const Data::Stage* stageData = nullptr;
    std::vector<Handle<Monster>> monsters;
    TaskId spawnRoutine{};
};

}  // namespace Brackmoor::Game

// The fixture for tests of the battle: the real game scene, playing on a map that the test draws.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/battle/field/field_manager.h"
#include "game/battle/heroes/unit.h"
#include "game/battle/towers/tower_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/play/monster_manager.h"
#include "tests/support/ui/ui_test.h"

namespace Testing {

using namespace Brackmoor;
using namespace Brackmoor::Game;

// Rows from the top, border included, in the characters of content/tables/maps.txt. A space is a hole.
using Drawing = std::vector<std::string>;

class BattleTest : public UiTest {
protected:
    static constexpr int Archer = 1001, Knight = 1002, Queen = 4001;
    static constexpr float Sturdy = 1000;
    // Nine by nine cells of grass, from a spawn at (5, 10) to a goal at (5, 0).
    static const Drawing Meadow;

    void TearDown() override;

    // Opens the game scene and starts a play. `moreActions` are lines to add to Actions.csv.
    void Begin(const Drawing& map = Meadow, const std::string& moreActions = "");
    // Ends when the first piece may be placed.
    void StartPlay();
    // Starts a wave that sends no monsters. The test must add one before the next frame, or the wave is won.
    static void StartEmptyWave();

    static GameSceneManager& Play() { return GameSceneManager::Instance(); }
    static MonsterManager& Spawner() { return MonsterManager::Instance(); }
    static FieldManager& Field() { return StageSelectManager::Instance().SelectedFieldManager(); }
    static TowerManager& Towers() { return StageSelectManager::Instance().SelectedTowerManager(); }
    static const Data::TableDataManager& Tables() { return Data::TableDataManager::Instance(); }
    static Tile& At(Vec2Int cell);

    // A copy of a unit's row that the player owns and the test may change: power 10, one attack a second,
    // a range of 2.
    Data::Unit& Kind(int id);
    // Throws when the rules refuse it.
    static Unit& Place(const Data::Unit& kind, Vec2Int cell);
    // One that walks a cell a second, and one that is stunned for good.
    static Monster& AddWalker(Vec2Int cell, float hp = Sturdy);
    static Monster& AddDummy(Vec2Int cell, float hp = Sturdy);
    static void AwaitSpawns() { RunSeconds(0.45); }

    // The row that is played. A test may change it between plays or waves.
    Data::Stage stage;

private:
    std::deque<Data::Unit> kinds;
};

}  // namespace Testing

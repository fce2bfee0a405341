// What a crowded battle costs on the largest field: a frame, a path search, and the search for a fit.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/host/data_folder.h"
#include "engine/host/headless_host.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/frame_loop.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/field/navigation_manager.h"
#include "game/battle/towers/tower_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/play/monster_manager.h"
#include "tools/autoplay/offline_game.h"
#include "tools/autoplay/staging.h"

namespace {

using namespace Brackmoor;
using namespace Brackmoor::Game;

constexpr int Side = 19, HeroCount = 150, MonsterCount = 100;
constexpr Vec2Int WindowSize{540, 1080};

// A play on plain ground, with two spawns at the top and two goals at the bottom.
class Arena {
public:
    Arena() {
        Log::SetTerminalSeverity(Log::Severity::Warning);
        // A fixed seed, so that each run draws the same random numbers.
        Random::SeedAll(1);
        Finish(Autoplay::LoadOfflineGame());
        Autoplay::SkipIntroductions();
        Finish(Autoplay::OpenGameScene());
        Finish(Autoplay::StartStage(Tables().GetLastStageNumber()));

        // The stage's towers are released before its field is replaced by an empty one of 19 by
        // 19.
        StageSelectManager::Instance().SelectedTowerManager().Release();
        Finish(Field().CreateTiles(Side, Side));
        // Spawns sit at (1, 20) and (19, 20), goals at (1, 0) and (19, 0), just beyond the rows
        // that the walls use.
        for (const int x : {1, Side}) {
            Field().SpawnTile.push_back(Turn({x, Side + 1}, TileKind::Spawn));
            Field().GoalTile.push_back(Turn({x, 0}, TileKind::Goal));
        }
    }
    // Stops the frame loop before the members go; after that the host is destroyed first and the
    // temporary folder last.
    ~Arena() { FrameLoop::Shutdown(); }

    static FieldManager& Field() { return StageSelectManager::Instance().SelectedFieldManager(); }

    // Walls of every common kind, each with a gap at the other end from the last.
    void BuildMaze() {
        constexpr std::array kinds{1001, 1002, 1003, 2001, 3001, 3002, 13005, 23005, 33005};
        for (const int id : kinds) Data::GameDataManager::AddItem(id % UnitKind::VariantStep, 1, false);
        // A wall is 18 units in an even row, one cell short of the field. Wall 0 fills x 1 to 18
        // of row 2 and leaves 19 open; wall 1 fills x 2 to 19 of row 4 and leaves 1 open. 150
        // units make eight full walls and six units of a ninth, in row 18. The kind changes after
        // every third unit.
        for (int i = 0; i < HeroCount; ++i) {
            const int wall = i / (Side - 1);
            const Tile& tile = *Field().GetTile({1 + wall % 2 + i % (Side - 1), 2 + 2 * wall});
            if (!Autoplay::PlaceUnit(*Tables().GetUnit(kinds[i / 3 % kinds.size()]), tile))
                throw std::runtime_error("the maze is refused");
        }
    }

    // Monsters join anywhere in the upper corridors, and die before they reach a goal.
    static void TopUpMonsters() {
        while (std::ssize(MonsterManager::Instance().LiveMonsters()) < MonsterCount) {
            Random& random = Random::Shared();
            // The rows are odd, from 5 up, and the walls stand in even rows, so a monster never
            // starts on a unit.
            Autoplay::SpawnMonsterOn(*Field().GetTile({random.Next(1, Side + 1), 5 + 2 * random.Next(8)}),
                                     {.Hp = 300, .MoveSpeed = 2, .firstName = "mon_01"});
        }
    }

    void RunFrame() {
        FrameLoop::Step(HeadlessHost::FrameLength);
        DrawScene(List, WindowSize);
    }

    DrawList List;

private:
    static const Data::TableDataManager& Tables() { return Data::TableDataManager::Instance(); }

    // Runs whole frames, drawing included, until the task is done. It needs the host, which is
    // built before the constructor's body begins.
    void Finish(Task<> task) {
        while (!task.IsDone()) host.RunFrame();
        task.Result();
    }

    // Changes the existing tile in place, so the pointer it returns is the field's own and must
    // not be deleted.
    static Tile* Turn(Vec2Int cell, int kind) {
        Tile* const tile = Field().GetTile(cell);
        tile->Init(*Tables().GetTile(kind), *Tables().GetTileSkillByTileId(kind));
        return tile;
    }

    DataFolder::Temporary folder;
    // Must follow folder, whose path it opens, and precede host; members are built in the order of
    // declaration.
    Subscription opened = DataFolder::Open(folder.Path);
    HeadlessHost host;
};

void BattleFrame(benchmark::State& state) {
    Arena arena;
    arena.BuildMaze();
    GameSceneManager::Instance().SpeedUp(3);
    GameSceneManager::Instance().WaveStart();
    MonsterManager::Instance().SpawnEnd();
    // The time covers topping up the monsters as well as the step and the drawing.
    const auto timeFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        Arena::TopUpMonsters();
        arena.RunFrame();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    // Frames before the measurement, whose times are thrown away, let the battle fill up.
    for (int frame = 0; frame < 120; ++frame) timeFrame();

    std::vector<double> times;
    for ([[maybe_unused]] auto frame : state) times.push_back(timeFrame());
    // Checked after the loop: if the battle ended on the way, some frames were not crowded, and no
    // counters are reported.
    if (!GameSceneManager::IsWaveBattle()) return state.SkipWithError("the wave ended");
    std::ranges::sort(times);
    // With 3,000 sorted times the median is the one at index 1500 and the 99th percentile the one
    // at index 2970.
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["quads"] = static_cast<double>(arena.List.Quads().size());
}
// The fixed count keeps Google Benchmark from choosing its own, so the percentiles come from the
// same number of frames each run.
BENCHMARK(BattleFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);

// From corner to corner, over open ground (0) and through the maze (1).
void PathSearch(benchmark::State& state) {
    Arena arena;
    if (state.range(0) == 1) arena.BuildMaze();
    const FieldManager& field = Arena::Field();
    for ([[maybe_unused]] auto search : state) {
        // From (1, 20) to (19, 0). DoNotOptimize keeps the compiler from dropping a search whose
        // result is not used.
        benchmark::DoNotOptimize(NavigationManager::AstarFindPath(
            field, field.SpawnTile.front()->GridPosition, field.GoalTile.back()->GridPosition));
    }
}
BENCHMARK(PathSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The worst case: the cells are free at every offset, and only the last spawn fails the path rule.
void SearchForAFit(benchmark::State& state) {
    Arena arena;
    FieldManager& field = Arena::Field();
    // Blocks the cell directly under the second spawn, at (19, 20).
    field.SetBlockField(*field.GetTile({Side, Side}));
    const Data::GridsData domino{.Grids = {{0, 0}, {1, 0}}};
    for ([[maybe_unused]] auto search : state) {
        // A fit would end the search early and measure something else, so it is reported as an
        // error.
        if (field.CheckPossibleBlock(domino)) return state.SkipWithError("it fits");
    }
}
BENCHMARK(SearchForAFit)->Unit(benchmark::kMillisecond);

}  // namespace

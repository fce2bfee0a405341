// Building a field, finding ways over it, and where pieces may go.
#include <queue>

#include "game/battle/field/navigation_manager.h"
#include "tests/game/battle/battle_test.h"
#include "tools/autoplay/staging.h"

namespace Testing {
namespace {

using Fields = BattleTest;

// The search in its plainest form. Its order and its ties decide which of two equal routes is taken.
TileList PlainSearch(const FieldManager& field, Tile* start, Tile* goal) {
    std::map<Tile*, int> best{{start, 0}};
    std::map<Tile*, Tile*> parent;
    std::set<Tile*> closed;
    // A tile can be queued twice, once from each of two neighbours, and the closed set drops the
    // later entry. The goal is closed before the loop breaks, which is how the path below knows
    // that it was reached.
    for (std::queue<std::pair<Tile*, int>> open({{start, 0}}); !open.empty(); open.pop()) {
        const auto [tile, steps] = open.front();
        if (!closed.insert(tile).second) continue;
        if (tile == goal) break;
        for (const Vec2Int step : {Vec2Int{0, -1}, {-1, 0}, {0, 1}, {1, 0}}) {
            Tile* const next = field.GetTile(tile->GridPosition + step);
            // The start is not tested, so a way may begin on a blocked tile, but one cannot lead
            // through or end on another.
            if (!next || !next->IsMove() || closed.contains(next)) continue;
            // Only a strictly shorter way is kept, so on a tie the later parent wins. From (5, 5),
            // the cell (4, 4) is first reached through (5, 4), then given (4, 5) as its parent,
            // both in two steps.
            if (best.contains(next) && best[next] < steps + 1) continue;
            best[next] = steps + 1;
            parent[next] = tile;
            open.emplace(next, steps + 1);
        }
    }
    TileList path;
    // Walks back from the goal. The start has no parent, so the lookup yields null there and ends
    // the loop. A goal that was not reached gives an empty path.
    for (Tile* tile = closed.contains(goal) ? goal : nullptr; tile; tile = parent[tile])
        path.insert(path.begin(), tile);
    return path;
}

TEST_F(Fields, TheFastSearchTakesTheRouteOfThePlainOne) {
    Begin();
    Random random(7);
    int reached = 0;
    for (int round = 0; round < 200; ++round) {
        // The share of blocked tiles grows from 0 percent in the first four rounds to 49 percent
        // in the last four.
        for (Tile* tile : Field().Tiles()) tile->BlockId = random.Next(100) < round / 4 ? 1 : -1;
        Tile *start = &At({random.Next(1, 10), random.Next(1, 10)}), *goal = &At({random.Next(1, 10), 1});
        TileList path;
        reached += NavigationManager::FindPath(*start, *goal, false, path) ? 1 : 0;
        ASSERT_EQ(path, PlainSearch(Field(), start, goal)) << "round " << round;
    }
    // Both outcomes have to be common, or the comparison would say little: at least 51 of the 200
    // searches must succeed and at least 11 must fail.
    EXPECT_GT(reached, 50);
    EXPECT_LT(reached, 190);
}

TEST_F(Fields, APieceGoesOnlyWhereItsCellsAndEveryPathAllow) {
    // The bottom string is y 0, so the goals are (1, 0) and (7, 0). The hole at (6, 1) leaves (7,
    // 1) as the only way into the second goal.
    Begin({"#S#####S#", "#.......#", "#.=~xf2.#", "#.LL..K.#", "#.LL.. .#", "#G#####G#"});
    constexpr int Harpooner = 2002, FireMage = 3001;
    struct Case {
        const char* Name;
        int Unit;
        Vec2Int Cell;
        bool Fits;
    };
    const Case cases[] = {{"grass", Archer, {4, 1}, true},
                          {"taken", Archer, {4, 1}, false},
                          {"wall", Archer, {0, 2}, false},
                          {"road", Archer, {2, 3}, false},
                          {"water", Archer, {3, 3}, false},
                          {"a water unit on grass", Harpooner, {5, 1}, false},
                          {"a water unit on water", Harpooner, {3, 3}, true},
                          {"rock", Archer, {4, 3}, false},
                          {"banned", FireMage, {5, 3}, false},
                          {"not banned", Archer, {5, 3}, true},
                          {"closed gate", Archer, {6, 3}, false},
                          {"gate keeper", Archer, {6, 2}, false},
                          {"a legend's place", Archer, {2, 1}, false},
                          {"a legend half off it", Queen, {1, 1}, false},
                          {"a legend on it", Queen, {2, 1}, true},
                          {"before the second goal", Archer, {7, 1}, false},
                          {"between the two halves", Archer, {4, 4}, false}};
    // The cases share one field and depend on their order, because a piece that fits stays.
    // "taken" needs the archer from "grass", and by the last case (4, 4) is the only link left. It
    // is refused although each half keeps a spawn and a goal.
    for (const Case& each : cases)
        EXPECT_EQ(Autoplay::PlaceUnit(Kind(each.Unit), At(each.Cell)) != nullptr, each.Fits) << each.Name;
}

TEST_F(Fields, AShapeFitsSomewhereOnlyIfItLeavesAWay) {
    Begin({"#S###", "#...#", "#...#", "#G###"});
    // There are three by two cells, with the way in and out at x 1. The square fits at (2, 1) and
    // leaves column 1 free. A row of three would close off a whole row, and a column of three is
    // taller than the field.
    EXPECT_TRUE(Field().CheckPossibleBlock({.Grids = {{0, 0}, {1, 0}, {0, 1}, {1, 1}}}));
    EXPECT_FALSE(Field().CheckPossibleBlock({.Grids = {{0, 0}, {1, 0}, {2, 0}}}));
    EXPECT_FALSE(Field().CheckPossibleBlock({.Grids = {{0, 0}, {0, 1}, {0, 2}}}));
}

TEST_F(Fields, AGateOpensWithItsWave) {
    Begin({"#S##", "#.2#", "#G##"});
    // The gate is looked at before each win, so it opens only after two waves are won.
    for (const bool isOpen : {false, false, true}) {
        EXPECT_EQ(At({2, 1}).IsMove(), isOpen) << "wave " << Play().Wave();
        Play().GameForceWinWave();
    }
}

TEST_F(Fields, ANewBuildReplacesOneThatStillRuns) {
    Begin();
    Task<> replaced = Field().CreateTiles(19, 19);
    // Five frames leave the large build unfinished when the small one begins. Awaiting the
    // replaced task then checks that it ends as well, instead of hanging.
    RunFrames(5);
    Task<> last = Field().CreateTiles(3, 3);
    Await(std::move(replaced));
    EXPECT_FALSE(Field().IsCreating());
    // Three by three cells and their border make 5 * 5 = 25. The same count of child nodes shows
    // that nothing of the 19 by 19 build was left in the scene.
    EXPECT_EQ(Field().Tiles().size(), 25u);
    EXPECT_EQ(Field().TransformTiles->Children().size(), 25u);

    Field().ClearTiles();
    EXPECT_FALSE(Field().GetRandomTile() || Field().GetRandomGoalTile() || Field().GetSpawnTile(3));
}

TEST_F(Fields, AWalledInMonsterWaitsForAWay) {
    Begin({"#S#", "#.#", "#.#", "#G#"});
    Field().SetBlockField(At({1, 2}));
    StartEmptyWave();
    const Monster& monster = AddWalker({1, 3});
    RunSeconds(2);
    EXPECT_EQ(monster.Position(), At({1, 3}).WorldPosition());
    At({1, 2}).Clear();
    // Three cells at one cell a second take three seconds, and the rest is leeway.
    EXPECT_TRUE(RunUntil([&] { return monster.IsArrived; }, 3.2));
}

}  // namespace
}  // namespace Testing

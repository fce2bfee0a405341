/*
 * Turns a drawing into rows of the map table, opens the game scene on it and stages the pieces and
 * monsters of a battle. Begin adds the drawing to the shipped tables, loads them, opens the scene
 * and ends in StartPlay, so a test calls it before the other helpers. The play is given a pointer
 * to the fixture's own stage row, and Kind hands out rows that the fixture keeps until teardown. A
 * missing tile or a refused placement throws.
 */
#include "tests/game/battle/battle_test.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "tools/autoplay/offline_game.h"
#include "tools/autoplay/staging.h"

namespace Testing {
namespace {

constexpr int TestMap = 900;

// A column past the end of its row counts as a hole, so a row may be shorter than the first. A
// character that is not in the list makes at() throw.
int TileOf(const std::string& row, std::size_t x) {
    static const std::map<char, int> tiles{{'#', -1},  {'K', 0},    {'.', 1},    {'=', 2},   {'p', 11},
                                           {'s', 12},  {'r', 13},   {'m', 14},   {'i', 15},  {'o', 16},
                                           {'f', 17},  {'~', 21},   {'O', 31},   {'x', 32},  {'2', 37},
                                           {'S', 999}, {'G', 1000}, {'L', 4000}, {'W', 4001}};
    return x < row.size() && row[x] != ' ' ? tiles.at(row[x]) : TileKind::OutTile;
}

void AddMap(std::string& file, const Drawing& map) {
    const auto columns = Split(file.substr(0, file.find_first_of("\r\n")), ',');
    // The drawing starts at the top but y counts from the bottom: in Meadow, y 0 is the last
    // string and y 10 the first. Values follow the order of the file's own header, and a column
    // with no rule of its own gets 90000 + y.
    for (int y = 0; y < std::ssize(map); ++y) {
        for (const std::string& column : columns) {
            const int value = column == "MapId"         ? TestMap
                              : column == "GridY"       ? y
                              : column.starts_with('X') ? TileOf(map.rbegin()[y], std::stoi(column.substr(1)))
                                                        : TestMap * 100 + y;
            file += std::to_string(value) + (column == columns.back() ? '\n' : ',');
        }
    }
}

}  // namespace

const Drawing BattleTest::Meadow{"#####S#####", "#.........#", "#.........#", "#.........#",
                                 "#.........#", "#.........#", "#.........#", "#.........#",
                                 "#.........#", "#.........#", "#####G#####"};

void BattleTest::TearDown() {
    UiTest::TearDown();
    kinds.clear();
}

void BattleTest::Begin(const Drawing& map, const std::string& moreActions) {
    TableFiles files = ShippedTableFiles();
    AddMap(files.at("Map.csv"), map);
    files.at("Actions.csv") += moreActions;
    LoadContent(files);
    Random::SeedAll(1);
    Autoplay::SkipIntroductions();
    Await(Autoplay::OpenGameScene());

    stage = *Tables().GetStage(1, Tables().TutorialStage() + 1);
    stage.MapId = TestMap;
    // The border is not part of the size: Meadow is drawn 11 by 11 and gives 9 by 9.
    stage.MapSize = {static_cast<int>(map.front().size()) - 2, static_cast<int>(map.size()) - 2};
    StartPlay();
}

void BattleTest::StartPlay() {
    Play().StageData = &stage;
    // As a retry, which starts no event.
    Play().StartGame(true, true);
    if (!RunUntil([] { return Play().GameState() == GameState::WaveReady; }))
        throw std::runtime_error("the play never began");
}

void BattleTest::StartEmptyWave() {
    Play().WaveStart();
    // Has to follow the start, to remove what the start may have brought.
    Spawner().ClearMonster();
}

Tile& BattleTest::At(Vec2Int cell) {
    if (Tile* tile = Field().GetTile(cell)) return *tile;
    throw std::runtime_error(Format("there is no tile at {0}, {1}", cell.x, cell.y));
}

Data::Unit& BattleTest::Kind(int id) {
    if (!Data::GameDataManager::HasUnit(id)) Data::GameDataManager::AddItem(id, 1, false);
    // A deque that grows at its end leaves references to its elements valid, so rows from earlier
    // calls stay usable. Two calls with one id give two separate rows.
    Data::Unit& kind = kinds.emplace_back(*Tables().GetUnit(id));
    kind.AttackPower = 10;
    kind.AttackSpeed = 1;
    kind.AttackRange = 2;
    return kind;
}

Unit& BattleTest::Place(const Data::Unit& kind, Vec2Int cell) {
    if (Unit* unit = Autoplay::PlaceUnit(kind, At(cell))) return *unit;
    throw std::runtime_error(Format("{0} may not stand at {1}, {2}", kind.StringId, cell.x, cell.y));
}

Monster& BattleTest::AddWalker(Vec2Int cell, float hp) {
    return Autoplay::SpawnMonsterOn(At(cell), {.Hp = hp, .MoveSpeed = 1, .firstName = "mon_01"});
}

Monster& BattleTest::AddDummy(Vec2Int cell, float hp) {
    Monster& monster = AddWalker(cell, hp);
    monster.StatusEffect(
        {.effectName = "Dummy", .statusEffect = Data::StatusEffectType::Stun, .Infinite = true}, "");
    return monster;
}

}  // namespace Testing

/*
 * Checks the maps, the stages and the tutorial steps, and reports each broken rule through the
 * Subject of its place. CheckStages walks the three tables in turn. A map is first flattened into
 * one Cells table, which the search for paths reads and the check of the legends' places uses up
 * in its own copy. Stages then refer to maps by id, and tutorial steps to stages by number.
 */
#include "tools/content/check/rules.h"

namespace Content {
namespace {

constexpr int SpawnTile = 999;
constexpr int GoalTile = 1000;
constexpr int LegendTile = 4000;
constexpr int EasiestAbove = 90;

// By y and then x, so that a set of them runs in the order in which the field is built.
using Cell = std::pair<int, int>;
using Cells = std::map<Cell, int>;

// True for 4001 to 4999; 4000 itself is the legend tile and no statue. CheckLegendBlocks looks the
// same number up as a unit's id.
bool IsStatue(int id) {
    return id > LegendTile && id < LegendTile + 1000;
}

// A statue borrows the skill of tile 4000, so it needs no tile row of its own. The result is null
// when the tile or its skill is unknown.
const Data::TileSkill* SkillOf(const Catalogue& all, int id) {
    const Data::Tile* tile = all.Tiles.Find(IsStatue(id) ? LegendTile : id);
    return tile ? all.TileSkills.Find(tile->Skill) : nullptr;
}

// An unknown tile counts as closed. So does a tile with a Guardian or one of the kind
// RemoveByWave, even when its skill has IsMove.
bool IsOpenAtFirst(const Catalogue& all, int id) {
    const Data::TileSkill* skill = SkillOf(all, id);
    return skill && skill->IsMove && skill->Guardian <= 0 && !IsStatue(id) &&
           skill->SkillKind != Data::TileSkillKind::RemoveByWave;
}

// Floods outward over the four neighbours of each cell. The start goes in untested, so a spawn
// need not be walkable, while a goal has to be open to be reached.
std::set<Cell> ReachableFrom(const Catalogue& all, const Cells& cells, Cell start) {
    std::set<Cell> reached{start};
    for (std::vector<Cell> open{start}; !open.empty();) {
        // Copies the pair, since pop_back destroys the element that a reference would point to.
        const auto [y, x] = open.back();
        open.pop_back();
        for (const Cell& next : {Cell{y + 1, x}, Cell{y - 1, x}, Cell{y, x + 1}, Cell{y, x - 1}}) {
            // The map's edge is found by contains; without that test, at would throw for a
            // neighbour outside.
            const bool isOpen = cells.contains(next) && IsOpenAtFirst(all, cells.at(next));
            // Only a newly inserted cell is pushed, which keeps the search from running in
            // circles.
            if (isOpen && reached.insert(next).second) open.push_back(next);
        }
    }
    return reached;
}

std::vector<Cell> CellsWith(const Cells& cells, int id) {
    std::vector<Cell> found;
    for (const auto& [cell, tile] : cells) {
        if (tile == id) found.push_back(cell);
    }
    return found;
}

// Each spawn must reach each goal. Cells hold y first, so the messages swap the pair to print x,y.
void CheckPaths(const Catalogue& all, const Subject& map, const Cells& cells) {
    const auto spawns = CellsWith(cells, SpawnTile);
    const auto goals = CellsWith(cells, GoalTile);
    map.Expect(!spawns.empty() && !goals.empty(), "it needs a spawn and a goal");
    for (const Cell& spawn : spawns) {
        const auto reached = ReachableFrom(all, cells, spawn);
        for (const Cell& goal : goals) {
            map.Expect(reached.contains(goal),
                       fmt::format("the spawn at {},{} cannot reach the goal at {},{}", spawn.second,
                                   spawn.first, goal.second, goal.first));
        }
    }
}

// Takes the cells by value because it erases them as it goes. The lowest cell left, by y and then
// x, is taken as the origin of the first special shape. With the offsets (0,0), (1,0), (0,1) and
// (1,1), an origin at x 5, y 3 claims x 5 to 6 and y 3 to 4, all of which must carry the same id.
void CheckLegendBlocks(const Catalogue& all, const Subject& map, Cells cells) {
    if (all.Shapes.SpecialTowers.empty()) return;
    std::erase_if(cells,
                  [](const auto& cell) { return cell.second != LegendTile && !IsStatue(cell.second); });
    while (!cells.empty()) {
        // Copies the cell and its id, because the loop below may erase the entry they come from.
        const auto [first, id] = *cells.begin();
        bool isWhole = true;
        for (const auto offset : all.Shapes.SpecialTowers.front().Grids) {
            const auto part = cells.find({first.first + offset.y, first.second + offset.x});
            if (part != cells.end() && part->second == id) {
                cells.erase(part);
            } else {
                isWhole = false;
            }
        }
        // Usually gone already through the offset (0, 0). Erasing it regardless makes every round
        // shrink the table, so the loop ends for any shape.
        cells.erase(first);
        map.Expect(isWhole, fmt::format("the legend's place at {},{} has not a legend's shape", first.second,
                                        first.first));
        if (IsStatue(id)) map.Needs(all.Units, id);
    }
}

void CheckMap(const Catalogue& all, const TileMap& map) {
    const Subject subject = all.At(fmt::format("{} (map {})", map.Place, map.Id));
    // The count includes the map itself, so when two maps share an id both are reported.
    subject.Expect(std::ranges::count(all.Maps, map.Id, &TileMap::Id) == 1, "another map has this id");
    Cells cells;
    std::set<int> kinds;
    for (size_t y = 0; y < map.Rows.size(); ++y) {
        for (size_t x = 0; x < map.Rows[y].size(); ++x) {
            const int id = cells[Cell(y, x)] = map.Rows[y][x];
            // The insertion comes last, so a kind is looked up once for each map however many
            // cells have it. Statues are left to CheckLegendBlocks.
            if (id != Data::MissingTile && !IsStatue(id) && kinds.insert(id).second)
                subject.Needs(all.Tiles, id);
        }
    }
    CheckPaths(all, subject, cells);
    CheckLegendBlocks(all, subject, cells);
}

void CheckField(const Catalogue& all, const Subject& row, const Data::Stage& stage) {
    const auto map = std::ranges::find(all.Maps, stage.MapId, &TileMap::Id);
    // Without a map or its rows there is nothing to measure, and front() below needs at least one
    // row.
    if (!row.Expect(map != all.Maps.end() && !map->Rows.empty(),
                    fmt::format("there is no map {}", stage.MapId)))
        return;
    // Width first, then height, each without the border of one cell on both sides. A map of 21 by
    // 13 cells gives 19 by 11.
    const std::vector<int> inner{static_cast<int>(map->Rows.front().size()) - 2,
                                 static_cast<int>(map->Rows.size()) - 2};
    row.Expect(stage.MapSize == inner,
               fmt::format("its map is {} inside the border", fmt::join(inner, " by ")));
    row.Expect(std::ranges::all_of(inner, [](int size) { return size % 2 == 1 && size >= 11 && size <= 19; }),
               "a map's size is odd, from 11 to 19");
}

void CheckWaves(const Subject& row, const Data::Stage& stage) {
    row.Expect(stage.UnitCount.size() == 2, "UnitCount needs two values");
    row.Expect(stage.TotalWave > 0 && stage.MonSpawn > 0 && stage.MonHp > 0,
               "it needs waves, monsters and hit points");
    // The three lists run in parallel: entry i of each belongs to the same boss. Waves count from
    // 1, so with a TotalWave of 10 a boss may come in wave 10 but not in wave 0.
    row.Expect(
        stage.BossHp.size() == stage.BossWave.size() && stage.BossPrefab.size() == stage.BossWave.size(),
        "BossWave, BossHp and BossPrefab differ in length");
    for (const int wave : stage.BossWave)
        row.Expect(wave >= 1 && wave <= stage.TotalWave, "a boss has no wave");
}

void CheckStage(const Catalogue& all, const Data::Stage& stage) {
    const Subject row = all.At(all.Stages, stage);
    row.NeedsText(stage.NameId);
    CheckField(all, row, stage);
    CheckWaves(row, stage);
    // Applies to stages up to TutorialStage(); a later stage may go above 90, and CheckStages
    // needs some that do.
    row.Expect(stage.StageNumber > all.TutorialStage() || stage.SuccessRate <= EasiestAbove,
               "a tutorial stage's SuccessRate must be 90 or less");

    row.Expect(!stage.UseUnit.empty(), "UseUnit is empty");
    row.NeedsEach(all.Units, stage.UseLegend);
    for (const auto& units : {stage.UseUnit, stage.NewUnits}) {
        for (const int id : units) {
            const Data::Unit* unit = row.Needs(all.Units, id);
            // An unknown unit passes here because Needs has already reported it.
            row.Expect(!unit || unit->Grade != Data::UnitGrade::Legend,
                       fmt::format("it would give away the legend {}", id));
        }
    }

    row.Expect(!stage.ClearReward.empty() && stage.ClearReward.size() % 2 == 0,
               "ClearReward must hold pairs");
    // Item ids stand at the even positions: {5, 100, 7, 20} looks up 5 and 7. The second value of
    // a pair is not checked.
    for (size_t at = 0; at < stage.ClearReward.size(); at += 2) row.Needs(all.Items, stage.ClearReward[at]);
}

void CheckTutorialStep(const Catalogue& all, const Data::Tutorial& step) {
    const Subject row = all.At(all.Tutorial, step);
    row.Expect(all.Stages.FindBy(step.Stage, &Data::Stage::StageNumber), "there is no such stage");
    if (step.StepKind == Data::TutorialStep::ShowMessage) row.NeedsText(step.MessageId);
    if (step.StepKind != Data::TutorialStep::WaitAction) return;

    // Items unlock one for each play, in the table's order, and only after that play's tutorial.
    bool isUnlocked = false;
    // Counts the plays completed before this step's stage. For stage 3 it starts at 2, so the loop
    // looks at two items and stops at the third.
    int plays = step.Stage - 1;
    for (const Data::GameItem& item : all.GameItems) {
        // The first item with an Unlock above zero ends the run, even if plays are left.
        if (item.Unlock > 0 || plays-- == 0) break;
        isUnlocked |= item.Kind == Data::GameItemKind::PlaceUnit;
    }
    row.Expect(isUnlocked, "it waits for the gate keeper item, which may still be locked");
}

}  // namespace

void CheckStages(const Catalogue& all) {
    for (const TileMap& map : all.Maps) CheckMap(all, map);
    for (const Data::Stage& stage : all.Stages) CheckStage(all, stage);
    for (const Data::Tutorial& step : all.Tutorial) CheckTutorialStep(all, step);

    // Strictly above: a rate of 90 does not count towards the six, 91 does.
    const auto isEasiest = [](const Data::Stage& stage) { return stage.SuccessRate > EasiestAbove; };
    all.At(all.Stages)
        .Expect(std::ranges::count_if(all.Stages, isEasiest) >= 6,
                "at least six stages need a SuccessRate above 90: only those are drawn at first");

    const auto& cameras = all.Cameras.CameraSettings;
    all.At((all.Folder / "settings/ScriptableObjects/CameraSettingSO.json").string())
        .Expect(!cameras.empty() && std::ranges::is_sorted(cameras, {}, &Data::CameraSetting::MapSize),
                "the settings must ascend by MapSize");
}

}  // namespace Content

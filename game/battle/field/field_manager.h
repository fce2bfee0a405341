// The grid of one stage. Positions run from 0 to the size + 1 on each axis, y up; the outermost cells are the
// border ring. A position without a tile is a hole.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "game/battle/field/direction.h"
#include "game/battle/field/stage_controller.h"
#include "game/battle/field/tile.h"
#include "game/data/assets/tower_grid.h"

namespace Brackmoor::Game {

// The cells that a shape would cover at one offset, with null for a hole.
struct ShapeCells {
    TileList Cells;
};

class FieldManager : public StageBase {
public:
    static constexpr int CountCreateTiles = 15;
    static constexpr const char* Str_Tile = "Tile";

    // The layout's parts: the tiles' parent, and the surroundings of each field width from 11 to 19.
    Node* TransformTiles = nullptr;
    std::vector<Node*> GridObjectList;

    // In the order they were created.
    TileList SpawnTile, GoalTile;

    // ---- Building (field_building.cpp)

    // A build is spread over frames. A new one replaces one that still runs, and these end when the field
    // stands.
    Task<> CreateTiles(int mapId, int width, int height);
    // Plain ground inside a wall.
    Task<> CreateTiles(int width, int height);
    Task<> AwaitCreate();
    bool IsCreating() const { return IsRunning(build); }
    void ClearTiles();
    void SetGridObject(int size);
    void SpawnHero(int unitId, Tile& tile);
    void SpawnGateKeeper(int unitId, Tile& tile);

    // ---- Queries (field_manager.cpp)

    static bool IsBaseTile(int kind);
    static bool IsOutSideTile(int kind) { return kind == TileKind::None; }
    static bool IsEnterOrExitTile(int kind) { return kind == TileKind::Spawn || kind == TileKind::Goal; }
    static bool IsFunctionTile(int kind) { return kind > TileKind::Road && kind < TileKind::Spawn; }
    static bool IsNeighborTile(const Tile& a, const Tile& b);

    int FieldWidth() const { return size.x; }
    int FieldHeight() const { return size.y; }
    // In the order they were created: row by row from the bottom.
    const TileList& Tiles() const { return tiles; }
    Tile* GetTile(Vec2Int cell) const {
        const bool isInside = cell.x >= 0 && cell.y >= 0 && cell.x < size.x + 2 && cell.y < size.y + 2;
        return isInside ? grid[IndexOf(cell)].get() : nullptr;
    }
    Vec2 GetTilePosition(Vec2Int cell) const;
    std::vector<std::pair<Direction, Tile*>> GetNeighborTiles(const Tile& tile) const;
    // The nearest tile within one cell's length of a point.
    Tile* GetCloseTile(Vec2 worldPosition, bool withSpawnGoal) const;
    Tile* GetCloseTile(Vec2Int cell) const;
    // The square or the cross around a tile, without spawns and goals.
    TileList GetAttackRangeTiles(const Tile& tile, int range, bool diagonal) const;
    // These are null when the field has no such tile.
    Tile* GetRandomTile() const;
    Tile* GetRandomGoalTile() const;
    Tile* GetSpawnTile(int spawnCount) const;
    Vec2 GetSpawnPosition(int spawnCount) const;
    // The first tile of each special kind.
    TileList GetFunctionTiles() const;
    bool ExistEmptyHeroTile() const;
    // Whether it was built with any. Idle heroes look for rocks every frame, and most fields have none.
    bool HasRocks() const { return hasRocks; }
    // Which of the eight doors around the field, row by row from the top left, the spawns and goals lie at.
    std::vector<int> GetDoors(const Data::Stage& stageData, bool spawn, bool goal) const;

    // ---- Occupancy and looks (field_marks.cpp)

    void SetUnit(Tile& tile, int unitKind);
    void SetUnit(const TileList& covered, int unitKind);
    void ResetUnit(Tile& tile) { SetUnit(tile, -1); }
    void SetBlockField(Tile& tile) { tile.BlockId = 1; }
    void SetWave(int wave);
    void ShowSpawn();
    // Red where the unit may not stand, and cyan where an ally or a closed gate is in its way.
    void ShowImpossiblePlaceTiles(const Data::Unit& unitData);
    void HideImpossiblePlaceTiles();
    void ClearHighlightTiles();
    void ResetTiles(const TileList& changed);
    void ResetTiles(std::span<const Vec2Int> cells);
    // Which of sixteen joined sprites a tile takes; -1 for the unit index of a tile without a unit.
    int GetUnitTileIndex(const Tile& tile) const;
    int GetTileSpriteIndex(const Tile& tile) const;
    // The same while the field is being drawn, when the map still fills in for holes.
    int GetFirstSpriteIndex(const Tile& tile) const;

    // ---- Placing and walking (field_rules.cpp)

    // The path rule: with these tiles taken, every spawn still reaches every goal.
    bool CheckPossiblePlace(const TileList& covered) const;
    // The quick test of the cells themselves, the same for every unit.
    static bool CheckPossiblePlace(const ShapeCells& shape);
    bool CheckPossibleBlock(const Data::GridsData& gridDatas) const;
    // Whether a cell lies in the quarter of the field that a unique unit is confined to.
    bool IsInQuarterOf(const Data::Unit& unitData, Vec2Int cell) const;
    // A monster's next step, or null when it is walled in. `path` is left empty by a step taken at random.
    Tile* GetNextMoveTile(const Tile& tile, const Tile* beforeTile, const Tile& destinationTile, float smart,
                          TileList& path) const;
    bool IsEmptyArround(const Tile& tile) const;

private:
    std::size_t IndexOf(Vec2Int cell) const { return cell.y * (size.x + 2) + cell.x; }
    Task<> StartBuild(std::optional<int> map, Vec2Int newSize);
    Task<> BuildTiles();
    bool CreateTile(Vec2Int cell);
    bool IsOpenGround(const Tile& tile) const;
    Tile* RandomStep(const Tile& tile, const Tile* beforeTile) const;

    Vec2Int size{19, 19};
    // Absent for the plain field.
    std::optional<int> mapId;
    std::vector<std::unique_ptr<Tile>> grid = decltype(grid)((size.x + 2) * (size.y + 2));
    TileList tiles;
    bool hasRocks = false;
    TaskId build{};
};

}  // namespace Brackmoor::Game

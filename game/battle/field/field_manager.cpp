/*
 * Answers questions about the finished grid: where cells lie, which tiles are near a point or in
 * range, and which serve as spawns, goals or doors. Most queries walk the list of tiles or look up
 * cells through GetTile, which gives null for holes and for cells outside, so neighbours need no
 * bounds checks here. The returned pointers belong to the grid and end with ClearTiles.
 */
#include "game/battle/field/field_manager.h"

#include <algorithm>
#include <limits>

#include "engine/core/random.h"
#include "game/common/constant.h"
#include "game/common/util.h"

namespace Brackmoor::Game {
namespace {

// The first of the tiles whose distance is least, and that distance.
template <class Distance>
std::pair<Tile*, float> Nearest(const TileList& tiles, Distance distanceOf) {
    // An empty list gives null and infinity, which fails any later check of the distance.
    std::pair<Tile*, float> nearest{nullptr, std::numeric_limits<float>::infinity()};
    for (Tile* tile : tiles) {
        if (const float distance = distanceOf(*tile); distance < nearest.second) nearest = {tile, distance};
    }
    return nearest;
}

float SquaredLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

int GetDoorNumber(Vec2Int cell, int middle) {
    constexpr int doors[3][3] = {{5, 6, 7}, {3, 0, 4}, {0, 1, 2}};
    // The sign turns each axis into 0, 1 or 2 for before, at or beyond the middle. With a middle
    // of 10, the cell (0,10) gives column 0 and row 1, which is door 3. The table's first row is
    // the bottom one, as y points up.
    const Vec2Int side = glm::sign(cell - middle) + 1;
    return doors[side.y][side.x];
}

}  // namespace

bool FieldManager::IsBaseTile(int kind) {
    return kind == TileKind::GateKeeper || kind == TileKind::Base || kind == TileKind::Water;
}

bool FieldManager::IsNeighborTile(const Tile& a, const Tile& b) {
    // A sum of 1 leaves out diagonals and the tile itself.
    return std::abs(a.GridPosition.x - b.GridPosition.x) + std::abs(a.GridPosition.y - b.GridPosition.y) == 1;
}

Vec2 FieldManager::GetTilePosition(Vec2Int cell) const {
    // Centers the cells inside the border on the parent's origin. With a size of 19, cell 10 lies
    // at 10 - 0.5 - 9.5 = 0 and cell 1 at -9 tiles.
    return (Vec2(cell) - 0.5f - Vec2(size) * 0.5f) * Constant::TileSize;
}

std::vector<std::pair<Direction, Tile*>> FieldManager::GetNeighborTiles(const Tile& tile) const {
    std::vector<std::pair<Direction, Tile*>> neighbors;
    for (const Direction side : AllDirections) {
        if (Tile* neighbor = GetTile(tile.GridPosition + StepOf(side)))
            neighbors.emplace_back(side, neighbor);
    }
    return neighbors;
}

// Only the nine cells around the point can lie that near.
Tile* FieldManager::GetCloseTile(Vec2 worldPosition, bool withSpawnGoal) const {
    const Vec2 local = worldPosition - TransformTiles->Position();
    // The reverse of GetTilePosition: the distance from cell 0, counted in tiles, is the cell's
    // number.
    const Vec2 around = glm::round((local - GetTilePosition({0, 0})) / Constant::TileSize);
    // Rejects points a thousand cells away or more before they are converted to integers, where a
    // huge value would not fit. Written as a negation so that NaN is rejected too.
    if (!(SquaredLength(around) < 1e6f)) return nullptr;

    TileList candidates;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            Tile* const tile = GetTile(Vec2Int(around) + Vec2Int(x, y));
            if (tile && (withSpawnGoal || !IsEnterOrExitTile(tile->TileKind()))) candidates.push_back(tile);
        }
    }
    const auto [tile, squared] =
        Nearest(candidates, [&](const Tile& t) { return SquaredLength(t.Position - local); });
    // Compares squares, which spares the root.
    return squared <= Constant::TileSize * Constant::TileSize ? tile : nullptr;
}

// Looks at every tile, so it finds one however far away the cell is. Null means that the field has
// no tiles.
Tile* FieldManager::GetCloseTile(Vec2Int cell) const {
    return Nearest(tiles, [&](const Tile& tile) { return SquaredLength(tile.GridPosition - cell); }).first;
}

TileList FieldManager::GetAttackRangeTiles(const Tile& tile, int range, bool diagonal) const {
    TileList inRange;
    const auto add = [&](Vec2Int offset) {
        Tile* const other = GetTile(tile.GridPosition + offset);
        if (other && other != &tile && !IsEnterOrExitTile(other->TileKind())) inRange.push_back(other);
    };
    // No two cells are further apart than the size + 1 on an axis, so a larger range would only
    // visit cells outside. With a size of 19 the limit is 20.
    range = std::min(range, std::max(size.x, size.y) + 1);
    if (diagonal) {
        for (int x = -range; x <= range; ++x) {
            for (int y = -range; y <= range; ++y) add({x, y});
        }
    } else {
        // Goes outward ring by ring, so the nearest tiles come first, and holes do not block those
        // behind them.
        for (int distance = 1; distance <= range; ++distance) {
            for (const Direction side : AllDirections) add(StepOf(side) * distance);
        }
    }
    return inRange;
}

Tile* FieldManager::GetRandomTile() const {
    constexpr int lastGroundKind = 900;
    // A copy, since the field's own list must keep all its tiles.
    TileList ground = tiles;
    std::erase_if(ground,
                  [](const Tile* tile) { return tile->TileKind() < 0 || tile->TileKind() > lastGroundKind; });
    return ground.empty() ? nullptr : Util::GetRandomEntry(ground);
}

Tile* FieldManager::GetRandomGoalTile() const {
    if (GoalTile.empty()) return nullptr;
    // A single goal is returned without drawing a random number.
    return GoalTile[GoalTile.size() == 1 ? 0 : Random::Shared().Next(static_cast<int>(GoalTile.size()))];
}

Tile* FieldManager::GetSpawnTile(int spawnCount) const {
    // Takes the spawns in turn: with three of them, the counts 0 to 4 give 0, 1, 2, 0 and 1.
    return SpawnTile.empty() ? nullptr : SpawnTile[spawnCount % SpawnTile.size()];
}

Vec2 FieldManager::GetSpawnPosition(int spawnCount) const {
    const Tile* const tile = GetSpawnTile(spawnCount);
    return tile ? tile->Position : Vec2(0);
}

TileList FieldManager::GetFunctionTiles() const {
    TileList firsts;
    for (Tile* tile : tiles) {
        const int kind = tile->TileKind();
        // Keeps a tile only if no earlier one has its kind, so the result follows the order of
        // creation.
        if (IsFunctionTile(kind) && std::ranges::count(firsts, kind, &Tile::TileKind) == 0)
            firsts.push_back(tile);
    }
    return firsts;
}

bool FieldManager::ExistEmptyHeroTile() const {
    // A negative unit kind marks a free tile, as ResetUnit sets it.
    return std::ranges::any_of(tiles,
                               [](const Tile* tile) { return tile->OnlySpecial() && tile->UnitKind < 0; });
}

std::vector<int> FieldManager::GetDoors(const Data::Stage& stageData, bool spawn, bool goal) const {
    // Taken from the stage's data, not from the built size. A width of 19 gives 10, the center
    // cell.
    const int middle = (MapSizeOf(stageData).x + 1) / 2;
    std::vector<int> doors;
    // Spawns come before goals, and two on the same side give the same number twice.
    for (const Tile* tile : spawn ? SpawnTile : TileList())
        doors.push_back(GetDoorNumber(tile->GridPosition, middle));
    for (const Tile* tile : goal ? GoalTile : TileList())
        doors.push_back(GetDoorNumber(tile->GridPosition, middle));
    return doors;
}

}  // namespace Brackmoor::Game

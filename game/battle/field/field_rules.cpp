// Where pieces may go, and where monsters step.
#include <algorithm>

#include "engine/core/random.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/field/navigation_manager.h"

namespace Brackmoor::Game {

// A piece may never wall the monsters in: every spawn keeps a path to every goal.
bool FieldManager::CheckPossiblePlace(const TileList& covered) const {
    // Runs one search per spawn with the covered cells closed, as if the piece already stood
    // there. The tiles must not be null.
    return std::ranges::all_of(SpawnTile, [&](const Tile* spawn) {
        return NavigationManager::ReachesAll(*this, *spawn, GoalTile, covered);
    });
}

// Judges a shape for land: a null entry, which stands for a cell outside the field, refuses it,
// and so does a taken or special cell.
bool FieldManager::CheckPossiblePlace(const ShapeCells& shape) {
    return std::ranges::all_of(shape.Cells, [](const Tile* tile) {
        return tile && tile->IsPossiblePlace(false) && !tile->OnlySpecial();
    });
}

bool FieldManager::CheckPossibleBlock(const Data::GridsData& gridDatas) const {
    ShapeCells shape;
    for (int y = 1; y <= size.y; ++y) {
        for (int x = 1; x <= size.x; ++x) {
            shape.Cells.clear();
            for (const Vec2Int cell : gridDatas.Grids) shape.Cells.push_back(GetTile(cell + Vec2Int(x, y)));
            // The shape test goes first: it weeds out null tiles, which the path test would
            // dereference, and it spares a search where the shape does not fit anyway.
            if (CheckPossiblePlace(shape) && CheckPossiblePlace(shape.Cells)) return true;
        }
    }
    return false;
}

bool FieldManager::IsInQuarterOf(const Data::Unit& unitData, Vec2Int cell) const {
    // The middle row and column belong to no quarter. At size 11 the centre is 6, so 5 gives -1, 6
    // gives 0 and 7 gives 1.
    const Vec2Int side = glm::sign(cell - (size + 1) / 2);
    switch (unitData.UnitGridType) {
        case Data::UnitGridType::Unique1: return side == Vec2Int(-1, 1);
        case Data::UnitGridType::Unique2: return side == Vec2Int(1, 1);
        case Data::UnitGridType::Unique3: return side == Vec2Int(-1, -1);
        case Data::UnitGridType::Unique4: return side == Vec2Int(1, -1);
        default: return true;
    }
}

// In the open every monster finds its way. Beside a wall it does so only `smart` times in a hundred.
Tile* FieldManager::GetNextMoveTile(const Tile& tile, const Tile* beforeTile, const Tile& destinationTile,
                                    float smart, TileList& path) const {
    // Cleared here so that a random step does not leave the caller with an outdated route.
    path.clear();
    // With `smart` at 30, the draws 0 to 29 find the way and 30 to 99 do not. On open ground no
    // number is drawn.
    if (IsOpenGround(tile) || smart > static_cast<float>(Random::Shared().Next(100))) {
        path = NavigationManager::AstarFindPath(*this, tile.GridPosition, destinationTile.GridPosition);
        // The path begins with the tile itself, so the next step is at index 1; a path of one tile
        // means that the goal is already reached.
        if (path.size() > 1) return path[1];
    }
    return RandomStep(tile, beforeTile);
}

bool FieldManager::IsOpenGround(const Tile& tile) const {
    const auto isOpen = [&](Vec2Int step) {
        const Tile* const neighbor = GetTile(tile.GridPosition + step);
        return !neighbor || neighbor->IsMove();
    };
    return std::ranges::all_of(AllDirections, isOpen, StepOf) && std::ranges::all_of(DiagonalSteps, isOpen);
}

// Straight on is three times as likely as a turn, and it turns back only in a dead end.
Tile* FieldManager::RandomStep(const Tile& tile, const Tile* beforeTile) const {
    auto ways = GetNeighborTiles(tile);
    std::erase_if(ways, [](const auto& way) { return !way.second->IsMove(); });
    // When only one way is left, even the way back stays, or a dead end would give no step.
    if (ways.size() > 1) std::erase_if(ways, [&](const auto& way) { return way.second == beforeTile; });

    const Vec2Int straight =
        beforeTile ? tile.GridPosition - beforeTile->GridPosition : StepOf(Direction::Up);
    TileList lots;
    for (const auto& [side, neighbor] : ways)
        lots.insert(lots.end(), StepOf(side) == straight ? 3 : 1, neighbor);
    // With straight on and two turns there are five lots, three of them for straight on. A cell
    // that is shut in gives null.
    return lots.empty() ? nullptr : lots[Random::Shared().Next(static_cast<int>(lots.size()))];
}

bool FieldManager::IsEmptyArround(const Tile& tile) const {
    const auto isWalkable = [&](Direction side) {
        const Tile* const neighbor = GetTile(tile.GridPosition + StepOf(side));
        return !neighbor || neighbor->IsMove();
    };
    const auto holdsUnit = [&](Vec2Int step) {
        const Tile* const neighbor = GetTile(tile.GridPosition + step);
        return neighbor && neighbor->UnitKind > 0;
    };
    // The sides must be walkable or outside the field, while a diagonal cell may be closed ground
    // as long as it holds no unit.
    return std::ranges::all_of(AllDirections, isWalkable) && std::ranges::none_of(DiagonalSteps, holdsUnit);
}

}  // namespace Brackmoor::Game

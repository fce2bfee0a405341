// Shortest paths over a field. The start tile is never tested for walkability; every other tile is.
#pragma once

#include "game/battle/field/tile.h"

namespace Brackmoor::Game {

class FieldManager;

namespace NavigationManager {

// The tiles from start to goal, both included; empty when there is no way. The same field always gives the
// same one of several equal routes.
TileList AstarFindPath(const FieldManager& field, Vec2Int startPos, Vec2Int goalPos,
                       const TileList& exceptTiles = {}, bool crossAlly = false);

// One search for several goals.
bool ReachesAll(const FieldManager& field, const Tile& start, const TileList& goals,
                const TileList& exceptTiles);

// These work on the battle's field.
FieldManager& GetFieldManager();
bool ExistPath(const Tile& startCell, const Tile& goalCell, const TileList& exceptTiles);
bool FindPath(const Tile& startCell, const Tile& goalCell, bool crossAlly, TileList& pathCells);

}  // namespace NavigationManager
}  // namespace Brackmoor::Game

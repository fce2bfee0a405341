// Builds and holds the units of one piece, and knows which tiles they would stand on.
#pragma once

#include <vector>

#include "game/battle/heroes/unit.h"
#include "game/data/assets/tower_grid.h"

namespace Brackmoor::Game {

class UnitController : public Component {
public:
    const Data::GridsData* GridData = nullptr;

    // In the order of the shape's cells. A legend is one unit that covers them all.
    std::vector<Unit*> Units() const;
    // Of the first unit; null for an empty piece.
    const Data::Unit* UnitData() const;

    void Set(const Data::GridsData& gridsData, const Data::Unit& unitData);
    void ReleaseUnits();
    void Drop(const Unit& unit);
    // Its place in the order of the shop: among the offers, or in front of them while it is held.
    void SetUISorting(bool front);

    // Collects the tiles under the piece, and answers whether each of them can take it.
    bool GetCloseTiles(TileList& closeTiles) const;
    // What the piece would reach from those tiles.
    TileList GetAttackRangeTiles(const TileList& tiles) const;
    // Takes the tiles that GetCloseTiles collected, and throws when they are not one for each anchor.
    void SetPlace(const TileList& closeTiles);
    void PlaceAction();

private:
    Unit* GetNewUnit(const Data::Unit& row, Vec2 cell);

    std::vector<Handle<Unit>> units;
};

// Whether a unit's range is shown as a square, rather than as a cross.
bool ShowsDiagonalRange(const Data::Unit& unitData);

}  // namespace Brackmoor::Game

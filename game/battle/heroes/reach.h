// Reach is a square around each of a hero's cells, edges included.
#pragma once

#include <algorithm>
#include <vector>

#include "game/battle/heroes/unit.h"

namespace Brackmoor::Game {

inline bool IsInRange(Vec2 position, Vec2 tilePosition, float range) {
    return std::abs(position.x - tilePosition.x) <= range && std::abs(position.y - tilePosition.y) <= range;
}

// A hero's reach at this moment.
struct Reach {
    Reach(const Unit& unit, float range) : Range(range) {
        for (const Node* anchor : unit.UnitTile->TileTransforms) Cells.push_back(anchor->Position());
    }

    std::vector<Vec2> Cells;
    float Range;

    bool Contains(Vec2 point) const {
        for (const Vec2 cell : Cells) {
            if (IsInRange(point, cell, Range)) return true;
        }
        return false;
    }
    bool Touches(const Unit& other) const {
        return std::ranges::any_of(other.UnitTile->TileTransforms,
                                   [&](const Node* anchor) { return Contains(anchor->Position()); });
    }
};

}  // namespace Brackmoor::Game

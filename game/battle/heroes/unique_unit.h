// A hero of several cells that is confined to one quarter of the field.
#pragma once

#include "game/battle/heroes/unit.h"

namespace Brackmoor::Game {

class UniqueUnit : public Unit {
public:
    std::vector<Handle<Game::Tile>> Tiles;

    // Takes the tiles under its cells, when each has one of its own inside the quarter; otherwise it keeps
    // those it had, and answers false. With `resetPosition` it then moves onto them.
    bool RefreshCurrentTile(bool resetPosition);

private:
    TileList FindTilesUnder() const;
};

}  // namespace Brackmoor::Game

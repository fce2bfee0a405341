// Sets a battle up without the shop or the spawner's clock: for tests and benchmarks.
#pragma once

#include "game/battle/heroes/unit.h"
#include "game/battle/monsters/monster.h"

namespace Autoplay {

// Drops a piece of one unit with its first cell on the tile. Null when the rules refuse it.
Brackmoor::Game::Unit* PlaceUnit(const Brackmoor::Data::Unit& kind, const Brackmoor::Game::Tile& tile);

// A monster of the running wave that starts on any tile.
Brackmoor::Game::Monster& SpawnMonsterOn(Brackmoor::Game::Tile& tile,
                                         const Brackmoor::Game::MonsterInfo& info);

}  // namespace Autoplay

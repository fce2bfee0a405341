// The battle's pooled objects. Heroes, monsters, projectiles and effects differ only by what content/data
// says.
#pragma once

#include <vector>

#include "game/common/pools/object_pool_manager.h"

namespace Brackmoor::Game {

// Throws, naming the file, when one of the descriptions is missing or damaged.
void RegisterBattleTemplates();

// The pools that a scene with a field lists: tiles and pieces.
std::vector<PoolItemInfo> BattlePools();

}  // namespace Brackmoor::Game

#pragma once

#include "game/data/rows.h"

namespace Brackmoor::Game {

// Whether a play of the stage could run to its end. What is wrong with it goes to the log.
bool CheckPlayable(const Data::Stage* stage);

}  // namespace Brackmoor::Game

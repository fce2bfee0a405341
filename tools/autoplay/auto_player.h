// A simple player. It puts each piece where the most firepower then bears on the monsters' way, which it
// lengthens in passing. It looks no further ahead, and uses no items, rerolls or adverts.
#pragma once

#include "engine/core/task.h"

namespace Autoplay {

enum class Style { BuildMaze, DiscardEverything };

// Places the best of the offers, or discards them when none fits.
void PlaceOnePiece();

// Plays the running stage to its end, skipping any tutorial. True for a win.
Engine::Task<bool> PlayStage(Style style = Style::BuildMaze);

}  // namespace Autoplay

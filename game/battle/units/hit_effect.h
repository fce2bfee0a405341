#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

// Shows a pooled effect at a point of the world for half a second of game time. An empty name, or one
// without a template, shows nothing.
void ShowHitEffect(const std::string& name, Vec2 position);

}  // namespace Brackmoor::Game

// The layers of what a touch on the field can hit. The lower one is asked first.
#pragma once

namespace Brackmoor::Game::PhysicsLayer {

inline constexpr int Units = 12, Tiles = 13;

}

// The facing of a character and the side of a step on the grid.
#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

enum class Direction { None = -1, Up = 0, Down = 1, Left = 2, Right = 3 };

// The order in which the field's queries visit neighbours.
inline constexpr std::array AllDirections{Direction::Up, Direction::Down, Direction::Left, Direction::Right};

inline constexpr std::array<Vec2Int, 4> DiagonalSteps{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

constexpr Vec2Int StepOf(Direction direction) {
    switch (direction) {
        case Direction::Up: return {0, 1};
        case Direction::Down: return {0, -1};
        case Direction::Left: return {-1, 0};
        case Direction::Right: return {1, 0};
        default: return {0, 0};
    }
}

// The turn, in degrees, that makes something drawn facing down face that way.
constexpr float AngleOf(Direction direction) {
    switch (direction) {
        case Direction::Up: return 180;
        case Direction::Left: return -90;
        case Direction::Right: return 90;
        default: return 0;
    }
}

}  // namespace Brackmoor::Game

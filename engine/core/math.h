// Rounding and interpolation over the 2D value types. Game maths is 32-bit float throughout.
#pragma once

#include <cmath>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace Engine {

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// For numbers, points and colours. It does not clamp t, so an easing curve may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return static_cast<T>(from * (1 - t) + to * t);
}

}  // namespace Engine

// The small value types of 2D maths. Everything is 32-bit float, and y points up.
#pragma once

#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    // Color::Hex(0x2b2140)
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    bool operator==(const Color&) const = default;
};

// None of these clamps t, so an easing curve may overshoot.
constexpr float Lerp(float from, float to, float t) {
    return from * (1 - t) + to * t;
}

inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

struct Rect {
    Vec2 Min{0}, Max{0};

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    bool operator==(const Rect&) const = default;
};

// A 2D transformation: where the two axes and the origin end up.
struct Affine {
    Vec2 X{1, 0}, Y{0, 1}, Origin{0, 0};

    // Scales, then turns anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
        return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
    }

    Vec2 Vector(Vec2 v) const { return {X.x * v.x + Y.x * v.y, X.y * v.x + Y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {X.x * p.x + Y.x * p.y + Origin.x, X.y * p.x + Y.y * p.y + Origin.y}; }

    Affine operator*(const Affine& inner) const {
        return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)};
    }

    // A transformation that flattens the plane has no inverse; it then maps everything to the origin.
    Affine Inverse() const {
        const float determinant = X.x * Y.y - X.y * Y.x;
        const float k = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{{Y.y * k, -X.y * k}, {-Y.x * k, X.x * k}, {0, 0}};
        inverse.Origin = -inverse.Vector(Origin);
        return inverse;
    }
};

}  // namespace Engine

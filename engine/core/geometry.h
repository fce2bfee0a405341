// Points, rectangles and 2D transforms. The y axis points up unless a use says otherwise.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;

struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    // The point at a fraction of the way from Min to Max.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }

    bool IsEmpty() const { return !(Min.x < Max.x && Min.y < Max.y); }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    bool Overlaps(const Rect& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
    }

    bool operator==(const Rect&) const = default;
};

// Maps a point p to X * p.x + Y * p.y + Origin.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0, 0};

    // Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sine = std::sin(glm::radians(degrees));
        const float cosine = std::cos(glm::radians(degrees));
        return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
    }

    Vec2 Direction(Vec2 v) const { return {X.x * v.x + Y.x * v.y, X.y * v.x + Y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return Direction(p) + Origin; }
    float Determinant() const { return X.x * Y.y - X.y * Y.x; }

    // The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 reach = glm::abs(X) * rect.Width() + glm::abs(Y) * rect.Height();
        return Rect::Around(Point(rect.Center()), reach);
    }

    // A transform that flattens the plane has no inverse; the result then maps everything to zero.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant, Vec2(0)};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }

    bool operator==(const Affine&) const = default;

    // `inner` is applied first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.X), Direction(inner.Y), Point(inner.Origin)};
    }
};

}  // namespace Engine

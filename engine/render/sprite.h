// One named picture of an atlas. Sprites live as long as the program: keep them as `const Sprite*`.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/task.h"
#include "engine/render/texture_pages.h"

namespace Engine {

// Distances from the four sides of a rectangle.
struct Edges {
    float Left = 0;
    float Bottom = 0;
    float Right = 0;
    float Top = 0;

    static constexpr Edges All(float distance) { return {distance, distance, distance, distance}; }
    static constexpr Edges Axes(float sides, float ends) { return {sides, ends, sides, ends}; }

    Vec2 Total() const { return {Left + Right, Bottom + Top}; }
    Rect Inset(const Rect& rect) const {
        return {rect.Min + Vec2(Left, Bottom), rect.Max - Vec2(Right, Top)};
    }
    bool operator==(const Edges&) const = default;
};

class Sprite {
public:
    // `readPixels` is not called until the sprite is first drawn.
    Sprite(std::string name, Vec2 size, std::function<Bitmap()> readPixels);
    Sprite(std::string name, const Bitmap& pixels);

    // A plain white square of one world unit, to be stretched and tinted.
    static const Sprite& White();

    std::string Name;
    // In pixels.
    Vec2 Size;
    // A fraction of the size, from the bottom left.
    Vec2 Pivot{0.5f};
    // The rim, in pixels, that keeps its size when the sprite is stretched as nine slices.
    Edges Border;
    float PixelsPerUnit = 100;

    // The rectangle covered in world units, with the pivot at zero.
    Rect Bounds() const { return Rect::FromSize(-Pivot * Size / PixelsPerUnit, Size / PixelsPerUnit); }

    // The copy to draw when one sprite pixel covers `scale` target pixels. Shrinking ahead of time keeps
    // outlines smooth in a small window.
    const Picture& PictureFor(float scale, bool gray) const;
    // The same copy once it is made; until then null, while the pool makes it. A copy that cannot be made is
    // logged once, and stays null.
    const Picture* ReadyPictureFor(float scale, bool gray) const;

private:
    static constexpr std::size_t Reductions = 10;

    struct Reduction {
        std::size_t Index;
        Vec2Int Size;
        bool Gray;
    };
    Reduction ReductionFor(float scale, bool gray) const;
    static Picture Make(const std::function<Bitmap()>& readPixels, Reduction reduction);
    static Task<> MakeOnPool(const Sprite* sprite, Reduction reduction);

    // Any thread may call it.
    std::function<Bitmap()> readPixels;
    mutable std::array<std::shared_ptr<Picture>, Reductions * 2> pictures;
    mutable std::array<bool, Reductions * 2> making{};
};

}  // namespace Engine

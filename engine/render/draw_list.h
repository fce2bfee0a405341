// What one frame shows: textured quads in drawing order, grouped into as few draw calls as possible.
// Everything here is in pixels of the target, from its top left. A backend turns the list into pixels.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/texture_pages.h"

namespace Engine {

struct Quad {
    // Maps the unit square onto the target.
    Affine Shape;
    // The texels at the square's corners (0, 0) and (1, 1).
    Vec2 TexelFrom;
    Vec2 TexelTo;
    // Multiplies each texel. With no alpha and some colour, the quad adds light.
    Pixel Tint;
};

struct DrawCall {
    int Page;
    Rect Clip;
    std::size_t FirstQuad;
    std::size_t QuadCount;
};

Pixel ToPixel(const Color& color);

class DrawList {
public:
    // Empties the list for a new frame.
    void Begin(Vec2Int targetSize);

    // Later quads show only inside `rect`.
    void SetClip(const Rect& rect);
    const Rect& Clip() const { return clip; }

    // Whether any of the shape's unit square lies inside the clip.
    bool Shows(const Affine& shape) const {
        return !clip.IsEmpty() && shape.Bounds({Vec2(0), Vec2(1)}).Overlaps(clip);
    }

    // Draws `part` of the picture, given as fractions from its bottom left, over the shape's unit square.
    void Add(const Picture& picture, const Affine& shape, const Rect& part, Pixel tint);

    Vec2Int TargetSize() const { return targetSize; }
    const std::vector<Quad>& Quads() const { return quads; }
    const std::vector<DrawCall>& Calls() const { return calls; }

    Color Background = Colors::Black;
    TexturePages Textures;

private:
    Vec2Int targetSize{0};
    Rect clip;
    std::vector<Quad> quads;
    std::vector<DrawCall> calls;
};

}  // namespace Engine

// What a visual draws with. Rectangles are in the space of the visual's node.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace Engine {

class Camera;

struct Paint {
    Color Tint = Colors::White;
    bool Gray = false;
    // Adds light in place of covering what is behind.
    bool Additive = false;
};

class Painter {
public:
    static constexpr Rect Whole{Vec2(0), Vec2(1)};

    Painter(DrawList& list, const Affine& toTarget, const Color& tint)
        : list(list), toTarget(toTarget), tint(tint) {}

    // A painter for a space inside this one.
    Painter Within(const Affine& inner) const { return {list, toTarget * inner, tint}; }
    // How many pixels of the target one unit covers.
    float PixelsPerUnit() const;
    bool Shows(const Rect& area) const { return list.Shows(ShapeOf(area)); }
    DrawList& List() const { return list; }

    // Stretches the sprite over `area`, and shows the `part` of it given as fractions.
    void DrawSprite(const Sprite& sprite, const Rect& area, const Paint& paint, const Rect& part = Whole);
    // The sprite's border keeps a size of `unitsPerPixel`, or less where `area` is too small for it.
    void DrawSliced(const Sprite& sprite, const Rect& area, float unitsPerPixel, const Paint& paint);
    // A picture made for the present scale is put on whole pixels, so that it stays sharp.
    void DrawPicture(const Picture& picture, const Rect& area, float alpha);
    // Fills `area` with what the camera sees of its subject.
    void DrawView(const Camera& camera, const Rect& area, const Color& viewTint);

private:
    Affine ShapeOf(const Rect& area) const;
    Pixel TintOf(const Paint& paint) const;
    const Picture* PictureOf(const Sprite& sprite, float scale, bool gray) const;

    DrawList& list;
    Affine toTarget;
    Color tint;
};

}  // namespace Engine

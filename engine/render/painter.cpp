/*
 * Turns requests in a node's units into textured quads on a DrawList. An area becomes a shape in
 * target pixels through toTarget, and shapes that the list does not show are dropped. For sprites,
 * a picture is then chosen to suit the pixel scale, and it is added with the painter's tint
 * multiplied in. DrawView goes further and draws a whole subtree through a camera, changing the
 * list's clip for that time.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>

#include "engine/render/camera.h"
#include "engine/render/scene_drawing.h"

namespace Engine {
namespace {

// Compares squared lengths, so that one root is enough. The longer axis decides, so a sprite
// stretched unevenly gets a picture fine enough for both.
float LongestAxis(const Affine& map, Vec2 scale) {
    return std::sqrt(
        std::max(glm::dot(map.X, map.X) * scale.x * scale.x, glm::dot(map.Y, map.Y) * scale.y * scale.y));
}

// The four lines, along each axis, that cut a rectangle into nine.
std::array<Vec2, 4> Cuts(const Rect& rect, const Edges& border, Vec2 scale) {
    return {rect.Min, rect.Min + Vec2(border.Left, border.Bottom) * scale,
            rect.Max - Vec2(border.Right, border.Top) * scale, rect.Max};
}

Rect Slice(const std::array<Vec2, 4>& cuts, std::size_t column, std::size_t row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

float Painter::PixelsPerUnit() const {
    return LongestAxis(toTarget, Vec2(1));
}

// Maps the unit square onto the area in target pixels: at 100 pixels a unit, an area 2 wide gets
// an X axis 200 long.
Affine Painter::ShapeOf(const Rect& area) const {
    return {toTarget.X * area.Width(), toTarget.Y * area.Height(), toTarget.Point(area.Min)};
}

Pixel Painter::TintOf(const Paint& paint) const {
    const Pixel pixel = ToPixel(paint.Tint * tint);
    // The rasterizer keeps 256 minus alpha parts of what is below, so alpha 0 keeps all of it and
    // the colour is added on top.
    return paint.Additive ? pixel & 0x00ffffff : pixel;
}

const Picture* Painter::PictureOf(const Sprite& sprite, float scale, bool gray) const {
    // A list that does not wait takes only a picture that is ready. Otherwise the lack is noted on
    // the list and null returned, and callers must then draw nothing.
    if (list.WaitsForPictures) return &sprite.PictureFor(scale, gray);
    const Picture* ready = sprite.ReadyPictureFor(scale, gray);
    if (!ready) list.NoteMissingPicture();
    return ready;
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& area, const Paint& paint, const Rect& part) {
    const Affine shape = ShapeOf({area.At(part.Min), area.At(part.Max)});
    if (!list.Shows(shape)) return;
    // Measured over the whole area even when only a part is shown, so the choice of picture does
    // not change with the part.
    const float scale = LongestAxis(toTarget, area.Size() / sprite.Size);
    if (const Picture* picture = PictureOf(sprite, scale, paint.Gray))
        list.Add(*picture, shape, part, TintOf(paint));
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& area, float unitsPerPixel, const Paint& paint) {
    if (area.IsEmpty() || !list.Shows(ShapeOf(area))) return;
    // Both axes shrink alike, so that round corners stay round.
    const Vec2 room = area.Size() / glm::max(sprite.Border.Total(), 1e-3f);
    // Borders of 20 in all across an area 10 wide leave room for 0.5, so a larger unitsPerPixel is
    // cut to that: the borders then just meet, and the middle column is empty and skipped below.
    const float borderScale = std::min({unitsPerPixel, room.x, room.y});
    const auto places = Cuts(area, sprite.Border, Vec2(borderScale));
    const auto parts = Cuts(Whole, sprite.Border, 1.0f / sprite.Size);

    // The picture is made for the scale of the borders, not for that of the stretched middle.
    const Picture* picture = PictureOf(sprite, PixelsPerUnit() * borderScale, paint.Gray);
    if (!picture) return;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect place = Slice(places, column, row);
            if (!place.IsEmpty())
                list.Add(*picture, ShapeOf(place), Slice(parts, column, row), TintOf(paint));
        }
    }
}

void Painter::DrawPicture(const Picture& picture, const Rect& area, float alpha) {
    Affine shape = ShapeOf(area);
    const Vec2 size = picture.Pixels.Size();
    const Affine exact{{size.x, 0}, {0, -size.y}, glm::round(shape.Origin)};
    // When the axes are together less than a pixel off the picture's own size, as 200.3 for 200,
    // it is drawn at exactly that size from a whole pixel. Turned or resized pictures keep their
    // shape.
    if (glm::distance(shape.X, exact.X) + glm::distance(shape.Y, exact.Y) < 1) shape = exact;
    if (list.Shows(shape)) list.Add(picture, shape, Whole, TintOf({Colors::White.WithAlpha(alpha)}));
}

void Painter::DrawView(const Camera& camera, const Rect& area, const Color& viewTint) {
    // A camera without a subject shows its parent's branch; at a root there is none, and nothing
    // is drawn.
    Node* subject = camera.Subject ? camera.Subject.Get() : camera.GetNode().Parent();
    if (!subject || !list.Shows(ShapeOf(area))) return;

    DrawSprite(Sprite::White(), area, {camera.Background * viewTint});
    const Rect view = camera.View();
    // The inverse takes the view to the unit square, and ShapeOf takes that to the target: in a
    // view from -5 to 5, x = 0 becomes 0.5, the middle of the area.
    const Affine worldToTarget = ShapeOf(area) * Affine::From(view.Min, 0, view.Size()).Inverse();
    const Rect outerClip = list.Clip();
    // Intersecting keeps a view inside a view within the outer one. The list is shared, so the old
    // clip must be put back afterwards.
    list.SetClip(outerClip.Intersection(toTarget.Bounds(area)));
    DrawSubtree(list, *subject, worldToTarget, tint * viewTint);
    list.SetClip(outerClip);
}

}  // namespace Engine

/*
 * Draws each segment in a space of its own, whose x axis runs along it from its first point, as
 * one stretched sprite or as a row of marks.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/painter.h"

namespace Engine {

void LineRenderer::Draw(Painter& painter) const {
    const Engine::Sprite& sprite = Sprite ? *Sprite : Sprite::White();
    const Painter world = painter.Within(GetNode().World().Inverse());
    const Vec2 markSize(Width * sprite.Size.x / sprite.Size.y, Width);

    float nextMark = 0;
    for (std::size_t i = 1; i < Points.size(); ++i) {
        const float length = glm::distance(Points[i - 1], Points[i]);
        // Points that coincide have no direction, and dividing by their distance would give NaN.
        if (length == 0) continue;
        const Vec2 along = (Points[i] - Points[i - 1]) / length;
        Painter segment = world.Within({along, {-along.y, along.x}, Points[i - 1]});
        if (Spacing <= 0) {
            segment.DrawSprite(sprite, {{0, -Width / 2}, {length, Width / 2}}, {Color});
            continue;
        }
        for (; nextMark <= length; nextMark += Spacing) {
            segment.DrawSprite(sprite, Rect::Around({nextMark, 0}, markSize), {Color});
        }
        // Carries the spacing round corners: with Spacing 3 and a segment of 4, marks fall at 0
        // and 3, and the next lies 2 into the following segment.
        nextMark -= length;
    }
}

}  // namespace Engine

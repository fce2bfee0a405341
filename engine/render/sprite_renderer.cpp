/*
 * Chooses the area, the mirroring and the way of stretching for a sprite, then leaves the drawing
 * to the painter.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace Engine {

void SpriteRenderer::Draw(Painter& painter) const {
    if (!Sprite) return;
    const Paint paint{Color, Gray, Additive};
    // Mirrors about the pivot, which lies at zero: with the pivot at the left edge, a width of 2
    // covers -2 to 0.
    Painter flipped = painter.Within(Affine::From(Vec2(0), 0, {FlipX ? -1 : 1, FlipY ? -1 : 1}));
    const std::optional<Vec2>& size = Size;
    const Rect area = size ? Rect::FromSize(-Sprite->Pivot * *size, *size) : Sprite->Bounds();
    if (size && Sprite->Border != Edges{}) {
        flipped.DrawSliced(*Sprite, area, 1 / Sprite->PixelsPerUnit, paint);
    } else {
        flipped.DrawSprite(*Sprite, area, paint);
    }
}

}  // namespace Engine

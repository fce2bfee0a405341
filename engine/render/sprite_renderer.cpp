#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"

namespace Engine {

void SpriteRenderer::Draw(Painter& painter) const {
    if (!Sprite) return;
    const Paint paint{Color, Gray, Additive};
    Painter flipped = painter.Within(Affine::From(Vec2(0), 0, {FlipX ? -1 : 1, FlipY ? -1 : 1}));
    const Rect area = Size ? Rect::FromSize(-Sprite->Pivot * *Size, *Size) : Sprite->Bounds();
    if (Size && Sprite->Border != Edges{}) {
        flipped.DrawSliced(*Sprite, area, 1 / Sprite->PixelsPerUnit, paint);
    } else {
        flipped.DrawSprite(*Sprite, area, paint);
    }
}

}  // namespace Engine

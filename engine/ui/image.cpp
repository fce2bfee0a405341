/*
 * Draws a sprite, or the view of a live camera, into the node's rectangle as it stands at that
 * moment, and draws nothing when there is no picture.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"

namespace Engine {

void Image::SetNativeSize() {
    if (Sprite) GetRect().SetSize(Sprite->Size);
}

void Image::Draw(Painter& painter) const {
    Rect area = GetRect().LocalRect();
    const Rect part{Vec2(0), glm::clamp(Fill.Get(), 0.0f, 1.0f)};
    if (!Sprite || area.IsEmpty() || part.IsEmpty()) return;

    const Paint paint{Color, Gray, Additive};
    if (PreserveAspect) {
        const Vec2 room = area.Size() / Sprite->Size;
        area = Rect::Around(area.Center(), Sprite->Size * std::min(room.x, room.y));
    }
    if (!PreserveAspect && Sprite->Border != Edges{}) {
        // The area is cut to the filled part before slicing, so a Fill of 0.5 on a rectangle 200
        // wide slices over 100.
        painter.DrawSliced(*Sprite, {area.Min, area.At(part.Max)}, BorderScale, paint);
    } else {
        painter.DrawSprite(*Sprite, area, paint, part);
    }
}

void RawImage::Draw(Painter& painter) const {
    const Camera* camera = Texture ? Texture->Source.Get() : nullptr;
    if (camera && camera->IsLive()) painter.DrawView(*camera, GetRect().LocalRect(), Color);
}

}  // namespace Engine

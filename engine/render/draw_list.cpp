#include "engine/render/draw_list.h"

#include <algorithm>

namespace Engine {

Pixel ToPixel(const Color& color) {
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
    const float alpha = unit(color.A) * 255;
    const auto channel = [&](float value) { return static_cast<Pixel>(unit(value) * alpha + 0.5f); };
    return channel(1) << 24 | channel(color.R) << 16 | channel(color.G) << 8 | channel(color.B);
}

void DrawList::Begin(Vec2Int size) {
    targetSize = size;
    clip = {Vec2(0), size};
    quads.clear();
    calls.clear();
    renderingSeconds = 0;
    Textures.Recycle();
}

void DrawList::SetClip(const Rect& rect) {
    if (rect == clip) return;
    clip = Rect{glm::round(rect.Min), glm::round(rect.Max)}.Intersection({Vec2(0), targetSize});
}

void DrawList::Add(const Picture& picture, const Affine& shape, const Rect& part, Pixel tint) {
    if (tint == 0) return;

    const PagePlace& place = Textures.Locate(picture);
    if (calls.empty() || calls.back().Page != place.Page || calls.back().Clip != clip) {
        calls.push_back({place.Page, clip, quads.size(), 0});
    }
    ++calls.back().QuadCount;

    const Vec2 size = picture.Pixels.Size();
    const auto texel = [&](Vec2 at) { return place.TopLeft + Vec2(at.x, 1 - at.y) * size; };
    quads.push_back({shape, texel(part.Min), texel(part.Max), tint});
}

bool DrawList::IsShown() const {
    return shownValid && shown.TargetSize == targetSize && shown.Background == Background &&
           shown.Edition == Textures.Edition() && shown.Quads == quads && shown.Calls == calls;
}

void DrawList::MarkShown() {
    shown.TargetSize = targetSize;
    shown.Background = Background;
    shown.Edition = Textures.Edition();
    shown.Quads = quads;
    shown.Calls = calls;
    shownValid = true;
}

}  // namespace Engine

#include "engine/render/scene_drawing.h"

#include "engine/core/subscription.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/painter.h"
#include "engine/render/rasterizer.h"

namespace Engine {
namespace {

void DrawItems(DrawList& list, std::span<Node* const> roots, const Affine& worldToTarget,
               const Affine& overlayToTarget, const Color& tint) {
    const Rect frame = list.Clip();
    for (const DrawItem& item : CollectDrawOrder(roots)) {
        if (item.Alpha <= 0 || item.Clip.IsEmpty()) continue;
        const Affine& view = item.Overlay ? overlayToTarget : worldToTarget;
        list.SetClip(item.Clip == VisualState::Everywhere ? frame
                                                          : frame.Intersection(view.Bounds(item.Clip)));
        Painter painter(list, view * item.Source->GetNode().World(), tint.WithAlpha(tint.A * item.Alpha));
        item.Source->Draw(painter);
    }
    list.SetClip(frame);
}

}  // namespace

void DrawScene(DrawList& list, Vec2Int targetSize) {
    list.Begin(targetSize);
    list.Background = Camera::Main() ? Camera::Main()->Background : Colors::Black;
    const Vec2 scale = Vec2(targetSize) / Screen::Size;
    const Affine screenToTarget = Affine::From({0, targetSize.y}, 0, {scale.x, -scale.y});
    DrawItems(list, Node::TopLevel(), screenToTarget * Camera::MainWorldToScreen(), screenToTarget,
              Colors::White);
}

void DrawSubtree(DrawList& list, Node& root, const Affine& worldToTarget, const Color& tint) {
    // A subject that holds an image of its own camera would be drawn without end.
    static bool drawing = false;
    if (std::exchange(drawing, true)) return;
    const Subscription done([] { drawing = false; });
    Node* const roots[] = {&root};
    DrawItems(list, roots, worldToTarget, worldToTarget, tint);
}

Bitmap TakeScreenshot(Vec2Int size) {
    DrawList list;
    DrawScene(list, size);
    Bitmap picture;
    Rasterize(list, picture);
    return picture;
}

}  // namespace Engine

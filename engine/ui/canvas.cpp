#include "engine/ui/canvas.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/layout.h"

namespace Engine {
namespace {

std::vector<Canvas*> liveCanvases;
// Every canvas that has woken, live or not, with its node. Every canvas on an active node has woken, so a
// live canvas has another above it when one of its ancestors is in this list.
std::vector<std::pair<const Canvas*, const Node*>> wokenCanvases;

const Canvas* CanvasAbove(const Node& node) {
    return node.Parent() ? node.Parent()->GetInParent<Canvas>() : nullptr;
}

bool HasCanvasAbove(const Node& node) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        if (std::ranges::find(wokenCanvases, above, &std::pair<const Canvas*, const Node*>::second) !=
            wokenCanvases.end()) {
            return true;
        }
    }
    return false;
}

}  // namespace

Canvas::~Canvas() {
    std::erase_if(wokenCanvases, [this](const auto& woken) { return woken.first == this; });
}

// One that lies below another is laid out within the other's branch.
void Canvas::ForceUpdate() {
    for (const Canvas* canvas : liveCanvases) {
        if (!HasCanvasAbove(canvas->GetNode())) UpdateLayout(canvas->GetNode());
    }
}

Affine Canvas::WorldToScreen(const Node& node) {
    const Canvas* canvas = node.GetInParent<Canvas>();
    while (canvas && canvas->Mode == CanvasMode::InPlace) canvas = CanvasAbove(canvas->GetNode());
    return canvas && canvas->Mode == CanvasMode::Overlay ? Affine{} : Camera::MainWorldToScreen();
}

void Canvas::Affect(VisualState& state) const {
    state.Shared = &Sorting;
    if (Mode != CanvasMode::InPlace) state.Overlay = Mode == CanvasMode::Overlay;
}

void Canvas::LayOutBeforeChildren() {
    if (Mode == CanvasMode::InPlace) return;
    Node& node = GetNode();
    GetRect().SetSize(Screen::Size);

    const Affine screenToWorld = WorldToScreen(node).Inverse();
    const Affine screenToParent =
        node.Parent() ? node.Parent()->World().Inverse() * screenToWorld : screenToWorld;
    const Vec2 position = screenToParent.Point(Screen::Size * GetRect().Pivot());
    const Vec2 scale(screenToParent.X.x, screenToParent.Y.y);
    if (position != node.LocalPosition()) node.SetLocalPosition(position);
    if (scale != node.LocalScale()) node.SetLocalScale(scale);
}

bool Canvas::LayoutReportsChanges() const {
    return Mode == CanvasMode::InPlace || (Mode == CanvasMode::Overlay && !GetNode().Parent());
}

void Canvas::Awake() {
    wokenCanvases.emplace_back(this, &GetNode());
    // Its step sets its scale, so a scale set by hand is laid out again.
    GetNode().LayoutReadsScale = true;
}

void Canvas::OnEnable() {
    static std::once_flag joined;
    std::call_once(joined, [] { FrameLoop::Settling().Add(ForceUpdate); });
    liveCanvases.push_back(this);
    AddOverlaySource(*this);
    LayOutBeforeChildren();
}

void Canvas::OnDisable() {
    std::erase(liveCanvases, this);
    RemoveOverlaySource(*this);
}

}  // namespace Engine

/*
 * Finds the colliders under a point and sends a touch to the handlers on one of them. Dispatch
 * picks the collider when the touch begins and remembers it between calls, so the later phases go
 * to the same one wherever the touch moves.
 */
#include "engine/input/collider.h"

#include <algorithm>

#include "engine/input/handlers.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace Engine {
namespace {

Vec2 ToWorld(const Touch& touch) {
    return Camera::MainWorldToScreen().Inverse().Point(touch.Position);
}

}  // namespace

bool BoxCollider::Contains(Vec2 worldPoint) const {
    const Affine& world = GetNode().World();
    // The point is taken into the node's own space, so a turned or scaled box needs only a plain
    // rectangle test. A node scaled to nothing has no inverse and contains no point.
    return world.Determinant() != 0 && Rect::Around(Offset, Size).Contains(world.Inverse().Point(worldPoint));
}

std::vector<BoxCollider*> Physics::OverlapPoint(Vec2 worldPoint, std::initializer_list<int> layers) {
    std::vector<BoxCollider*> hits = Scenes::FindAll<BoxCollider>();
    std::erase_if(hits, [&](const BoxCollider* collider) {
        const bool wanted = layers.size() == 0 || std::ranges::count(layers, collider->GetNode().Layer) > 0;
        return !wanted || !collider->IsLive() || !collider->Contains(worldPoint);
    });
    std::ranges::stable_sort(hits, {}, [&](const BoxCollider* collider) {
        const Node& node = collider->GetNode();
        // Pairs compare the layer first: layer 0 at distance 5 comes before layer 1 at distance
        // 0.1. Full ties keep the order in which they were found.
        return std::pair(node.Layer, glm::distance(node.World().Point(collider->Offset), worldPoint));
    });
    return hits;
}

void Physics::Dispatch(const Touch& touch) {
    static Handle<BoxCollider> pressed;
    if (touch.Phase == TouchPhase::Began) {
        const std::vector<BoxCollider*> hits = OverlapPoint(ToWorld(touch));
        // A press that hits nothing clears the handle, so the rest of that touch is ignored.
        pressed = hits.empty() ? nullptr : hits.front();
    }
    if (!pressed) return;

    Node* const node = &pressed->GetNode();
    switch (touch.Phase) {
        case TouchPhase::Began: return TellHandlers(node, &ColliderTouchHandler::OnTouchDown);
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return TellHandlers(node, &ColliderTouchHandler::OnTouchDrag);
        case TouchPhase::Ended:
            // A release outside the box skips the click, but still falls through to OnTouchUp, as
            // a cancelled touch does.
            if (pressed->Contains(ToWorld(touch))) TellHandlers(node, &ColliderTouchHandler::OnTouchClick);
            [[fallthrough]];
        case TouchPhase::Canceled: return TellHandlers(node, &ColliderTouchHandler::OnTouchUp);
    }
}

}  // namespace Engine

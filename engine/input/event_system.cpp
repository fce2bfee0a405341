#include "engine/input/event_system.h"

#include "engine/input/handlers.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/ui/canvas.h"

namespace Engine {
namespace {

// In screen pixels: far enough that an unsteady click is still a click.
constexpr float DragThreshold = 20;

Handle<Node> selected;

Node* TopmostAt(Vec2 screenPoint, const Node* root) {
    const Vec2 worldPoint = Camera::MainWorldToScreen().Inverse().Point(screenPoint);
    const std::vector<DrawItem> items = CollectDrawOrder(Node::TopLevel());
    const auto hit = std::find_if(items.rbegin(), items.rend(), [&](const DrawItem& item) {
        const Vec2 point = item.Overlay ? screenPoint : worldPoint;
        return item.CatchesPointer && item.Clip.Contains(point) && item.Source->CatchesPointerAt(point) &&
               (!root || item.Source->GetNode().IsWithin(*root));
    });
    return hit == items.rend() ? nullptr : &hit->Source->GetNode();
}

// One touch, from its press to its release.
class Gesture {
public:
    void Press(const Touch& touch, const Node* root) {
        event = {.PressPosition = touch.Position, .Hit = TopmostAt(touch.Position, root)};
        Follow(touch);
        event.PressTarget = NearestWith<PointerHandler>(event.Hit.Get());
        event.DragTarget = NearestWith<DragHandler>(event.Hit.Get());
        inside = true;
        if (selected != event.PressTarget) selected = nullptr;

        TellPressed(&PointerHandler::OnPointerDown);
        TellDragged(&DragHandler::OnInitializePotentialDrag);
    }

    void Move(const Touch& touch, const Node* root) {
        Follow(touch);
        if (event.PressTarget && std::exchange(inside, IsOverPressed(root)) && !inside) {
            TellPressed(&PointerHandler::OnPointerExit);
        }
        if (!event.Dragging) {
            if (!event.DragTarget || glm::distance(event.Position, event.PressPosition) < DragThreshold)
                return;
            event.Dragging = true;
            TellDragged(&DragHandler::OnBeginDrag);
        }
        TellDragged(&DragHandler::OnDrag);
        if (event.PressTarget != event.DragTarget) {
            TellPressed(&PointerHandler::OnPointerUp);
            event.PressTarget = nullptr;
        }
    }

    void Release(const Touch& touch, const Node* root) {
        if (touch.Delta != Vec2(0)) Move(touch, root);
        Follow(touch);
        const bool clicks = touch.Phase == TouchPhase::Ended && event.PressTarget && IsOverPressed(root);
        TellPressed(&PointerHandler::OnPointerUp);
        if (clicks) TellPressed(&PointerHandler::OnPointerClick);
        if (event.Dragging) TellDragged(&DragHandler::OnEndDrag);
        event = {};
    }

private:
    void Follow(const Touch& touch) {
        event.Position = touch.Position;
        event.Delta = touch.Delta;
        if (event.Hit)
            event.WorldPosition = Canvas::WorldToScreen(*event.Hit).Inverse().Point(touch.Position);
    }

    // A button that shrinks under the finger has not been left while the finger stays where it pressed.
    bool IsOverPressed(const Node* root) const {
        Node* const under = TopmostAt(event.Position, root);
        if (event.PressTarget == NearestWith<PointerHandler>(under)) return true;
        const bool uncovered = !under || event.PressTarget->IsWithin(*under);
        return uncovered && glm::distance(event.Position, event.PressPosition) < DragThreshold;
    }

    void TellPressed(void (PointerHandler::*message)(PointerEvent&)) {
        TellHandlers(event.PressTarget.Get(), message, event);
    }
    void TellDragged(void (DragHandler::*message)(PointerEvent&)) {
        TellHandlers(event.DragTarget.Get(), message, event);
    }

    PointerEvent event;
    bool inside = false;
};

}  // namespace

void PointerEvent::HandDragTo(Node& node) {
    DragTarget = node;
    TellHandlers(&node, &DragHandler::OnInitializePotentialDrag, *this);
    TellHandlers(&node, &DragHandler::OnBeginDrag, *this);
}

Node* EventSystem::Selected() {
    return selected.Get();
}

void EventSystem::SetSelected(Node* node) {
    selected = node;
}

Node* EventSystem::Raycast(Vec2 screenPoint) {
    return TopmostAt(screenPoint, nullptr);
}

void EventSystem::Dispatch(const Touch& touch, const Node* root) {
    static Gesture gesture;
    switch (touch.Phase) {
        case TouchPhase::Began: return gesture.Press(touch, root);
        case TouchPhase::Moved: return gesture.Move(touch, root);
        case TouchPhase::Stationary: return;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: return gesture.Release(touch, root);
    }
}

}  // namespace Engine

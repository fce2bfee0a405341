// What a component implements to hear the pointer. An event starts at the topmost graphic under the pointer,
// climbs to the nearest node that has a live handler of its kind, and goes to every such handler there.
#pragma once

#include "engine/scene/node.h"

namespace Engine {

struct PointerEvent {
    // On the screen.
    Vec2 Position{0};
    Vec2 Delta{0};
    Vec2 PressPosition{0};
    // The pointer in the world of the graphic that was pressed.
    Vec2 WorldPosition{0};
    // The node of that graphic.
    Handle<Node> Hit;
    Handle<Node> PressTarget;
    // Once this is another node than the press target and the drag has begun, the press ends without a click.
    Handle<Node> DragTarget;
    bool Dragging = false;

    // From OnDrag: the rest of the drag goes to `node`, whose handlers are told that it begins.
    void HandDragTo(Node& node);
};

class PointerHandler {
public:
    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    // The pointer has left the pressed node.
    virtual void OnPointerExit(PointerEvent&) {}
    // After the release, when that was over the pressed node.
    virtual void OnPointerClick(PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    // At the press.
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace Engine

// Touches on a world object that has a collider.
#pragma once

#include "engine/core/event.h"
#include "engine/input/collider.h"
#include "engine/input/event_system.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class TouchEvent : public Component, public ColliderTouchHandler {
public:
    Event<> OnClickedEvent, OnDownEvent, OnUpEvent, OnDragEvent;

    void ClearEvent() {
        for (Event<>* event : {&OnClickedEvent, &OnDownEvent, &OnUpEvent, &OnDragEvent}) event->Clear();
    }

    void OnTouchDown() override { OnDownEvent.Raise(); }
    void OnTouchDrag() override { OnDragEvent.Raise(); }
    void OnTouchUp() override { OnUpEvent.Raise(); }
    // Unless a widget has taken the touch.
    void OnTouchClick() override {
        if (!EventSystem::Selected()) OnClickedEvent.Raise();
    }
};

}  // namespace Brackmoor::Game

// Sits beside a scroll list and tells when a drag of it starts and ends.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/node.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class ScrollRectEvent : public Component, public DragHandler {
public:
    Event<> OnBeginDragEvent, OnEndDragEvent;

    void OnBeginDrag(PointerEvent&) override { OnBeginDragEvent.Raise(); }
    void OnEndDrag(PointerEvent&) override { OnEndDragEvent.Raise(); }
};

}  // namespace Brackmoor::Game

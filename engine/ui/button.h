// The plain button: a click on any graphic at or below its node. It has no look or sound of its own.
#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_event.h"

namespace Engine {

class Button : public Component, public PointerHandler {
public:
    bool Interactable = true;
    Event<> OnClick;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace Engine

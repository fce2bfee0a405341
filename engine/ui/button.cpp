/*
 * Selects its node on press and raises OnClick on click, both only while Interactable.
 */
#include "engine/ui/button.h"

#include "engine/input/event_system.h"

namespace Engine {

void Button::OnPointerDown(PointerEvent&) {
    if (Interactable) EventSystem::SetSelected(&GetNode());
}

void Button::OnPointerClick(PointerEvent&) {
    if (Interactable) OnClick.Raise();
}

}  // namespace Engine

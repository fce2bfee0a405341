// Turns the touch into the interface's pointer events, before the frame's updates.
#pragma once

#include "engine/input/input.h"
#include "engine/input/pointer_event.h"

namespace Engine::EventSystem {

// The widget that took the touch, or null. A press anywhere else clears it.
Node* Selected();
void SetSelected(Node* node);

// The node of the topmost graphic that catches the pointer at a point of the screen, or null.
Node* Raycast(Vec2 screenPoint);

// The input step's own. With a root, graphics outside it are passed over.
void Dispatch(const Touch& touch, const Node* root);

}  // namespace Engine::EventSystem

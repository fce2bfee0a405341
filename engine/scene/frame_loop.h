// One frame of the game, drawing aside. The host calls it and then draws.
#pragma once

#include "engine/core/event.h"

namespace Engine::FrameLoop {

// Posted work; input; starts; updates; routines and waits; animators and tweens; late updates; end-of-frame
// waits; destruction and the scene switch; settling.
void Step(double realSeconds);

// The steps that other parts of the engine fill in. Settling is the last before drawing: layout goes there.
Event<>& ReadingInput();
Event<>& Animating();
Event<>& Settling();

// What happens to the application as a whole. The host raises the first two.
Event<bool>& PauseChanged();
Event<bool>& FocusChanged();
Event<>& Quitting();
Event<>& Stopped();

// The host ends its loop after this frame.
void RequestQuit();
bool IsQuitRequested();

// Raises Quitting, ends every task and node, and raises Stopped.
void Shutdown();

}  // namespace Engine::FrameLoop

/*
 * Drives each frame in a fixed order: wait and input, then the timed update, then the drawing.
 */
#include "engine/host/host.h"

#include <chrono>

#include "engine/scene/frame_loop.h"

namespace Engine {

void Host::RunFrame() {
    const double length = BeginFrame();
    const auto start = std::chrono::steady_clock::now();
    FrameLoop::Step(length);
    lastUpdate = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Present();
}

// A frame that requests the quit is still presented, as the request is looked at between frames.
void Host::RunUntilQuit() {
    while (!FrameLoop::IsQuitRequested()) RunFrame();
}

}  // namespace Engine

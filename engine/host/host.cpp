#include "engine/host/host.h"

#include "engine/scene/frame_loop.h"

namespace Engine {

void Host::RunFrame() {
    FrameLoop::Step(BeginFrame());
    Present();
}

void Host::RunUntilQuit() {
    while (!FrameLoop::IsQuitRequested()) RunFrame();
}

}  // namespace Engine

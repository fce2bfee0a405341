// Runs the game with no window, on a virtual clock, as fast as the machine allows. Input comes from the
// Input::Push functions, and TakeScreenshot shows what a window would.
#pragma once

#include "engine/core/subscription.h"
#include "engine/host/host.h"

namespace Engine {

class HeadlessHost final : public Host {
public:
    static constexpr double FrameLength = 1.0 / 60;

    // The clock stands still while a pooled job or a request is in flight. While this subscription lives,
    // such work only slows it to real time.
    Subscription LetClockRunOn();

private:
    double BeginFrame() override;
    void Present() override {}

    int runsOn = 0;
};

}  // namespace Engine

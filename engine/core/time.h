// The frame's clocks, in seconds. The host advances them once a frame, from the machine or virtually.
#pragma once

#include <cstdint>

#include "engine/core/subscription.h"

namespace Engine::Time {

// Game time is scaled, and stands still at scale 0 and while it is suspended.
double Game();
float DeltaTime();

// Real time is monotonic and counts through a suspend of the machine. Any thread may read it.
double Real();
// The frame's real length, capped like the game's so that a stall does not become a leap.
float UnscaledDeltaTime();

std::int64_t FrameCount();

// A change takes effect with the next frame.
float Scale();
void SetScale(float scale);

// Stops game time, whatever the scale, while the subscription lives: for a screen that covers the game.
Subscription Suspend();

// Begins the next frame.
void Advance(double realSeconds);

}  // namespace Engine::Time

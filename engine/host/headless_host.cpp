/*
 * Gives each frame the same virtual length, and lets BeginFrame decide whether work in flight must
 * end before the frame starts.
 */
#include "engine/host/headless_host.h"

#include <chrono>

#include "engine/core/errors.h"
#include "engine/core/scheduler.h"

namespace Engine {
namespace {

void FinishWorkInFlight() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Posted work may start more work, so this asks again after each round, and throws after a
    // minute rather than hang.
    while (Scheduler::IsBusy()) {
        if (std::chrono::steady_clock::now() > limit) throw TimeoutException("work in flight never ended");
        Scheduler::WaitForWork(1);
        Scheduler::RunPosted();
    }
}

}  // namespace

Subscription HeadlessHost::LetClockRunOn() {
    ++runsOn;
    return Subscription([this] { --runsOn; });
}

double HeadlessHost::BeginFrame() {
    if (runsOn > 0) {
        Scheduler::WaitForWork(FrameLength);
    } else {
        FinishWorkInFlight();
    }
    return FrameLength;
}

}  // namespace Engine

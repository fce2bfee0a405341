/*
 * Drives one headless host, shared by the whole program, from the test's own thread: time passes
 * and tasks advance as frames are run. Log lines may come from other threads, so they are gathered
 * under a lock.
 */
#include "tests/support/engine/engine_test.h"

#include <cmath>
#include <mutex>

#include "engine/core/time.h"
#include "engine/host/headless_host.h"
#include "engine/scene/frame_loop.h"

namespace Testing {
namespace {

using namespace Engine;

HeadlessHost host;

}  // namespace

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) host.RunFrame();
}

void RunSeconds(double seconds) {
    // Rounds to whole frames: 0.04 s is 2.4 frames and runs 2, 0.3 s runs 18.
    RunFrames(static_cast<int>(std::lround(seconds / FrameLength)));
}

bool RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time::Real() + seconds;
    // The condition is tested before the time, so one that already holds runs no frame, and the
    // last frame's effect still counts.
    while (!condition()) {
        if (Time::Real() >= end) return false;
        RunFrames();
    }
    return true;
}

Subscription LetClockRunOn() {
    return host.LetClockRunOn();
}

struct LogCapture::Entries {
    std::mutex Mutex;
    std::vector<std::pair<Log::Severity, std::string>> Lines;
};

LogCapture::LogCapture() : entries(std::make_unique<Entries>()) {
    listening = Log::Listen([this](Log::Severity severity, std::string_view text) {
        const std::lock_guard lock(entries->Mutex);
        entries->Lines.emplace_back(severity, text);
    });
}

// Defined here because the unique_ptr needs the complete Entries to delete it.
LogCapture::~LogCapture() = default;

std::string LogCapture::Text(Log::Severity lowest) const {
    const std::lock_guard lock(entries->Mutex);
    std::string text;
    for (const auto& [severity, line] : entries->Lines) {
        if (severity >= lowest) text += line + "\n";
    }
    return text;
}

void EngineTest::TearDown() {
    FrameLoop::Shutdown();
}

}  // namespace Testing

#include "tests/support/engine/engine_test.h"

#include <chrono>
#include <cmath>
#include <mutex>

#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"

namespace Testing {
namespace {

using namespace Engine;

int clockRunsOn = 0;

void FinishWorkInFlight() {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Scheduler::IsBusy()) {
        if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("work in flight never ended");
        Scheduler::WaitForWork(1);
        Scheduler::RunPosted();
    }
}

}  // namespace

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        clockRunsOn > 0 ? Scheduler::WaitForWork(FrameLength) : FinishWorkInFlight();
        FrameLoop::Step(FrameLength);
    }
}

void RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / FrameLength)));
}

bool RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time::Real() + seconds;
    while (!condition()) {
        if (Time::Real() >= end) return false;
        RunFrames();
    }
    return true;
}

Subscription LetClockRunOn() {
    ++clockRunsOn;
    return Subscription([] { --clockRunsOn; });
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

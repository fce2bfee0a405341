// Runs the real frame loop on a virtual clock of 60 frames a second. The clock stands still while a pooled
// job or a request is in flight, unless the test lets it run on.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/task.h"

namespace Testing {

inline constexpr double FrameLength = 1.0 / 60;

void RunFrames(int count = 1);
void RunSeconds(double seconds);
// False when the condition still fails after that much virtual time.
[[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

// While the subscription lives, work in flight only slows the clock to real time: for a test of a time-out.
Engine::Subscription LetClockRunOn();

// Runs frames until the task is done, and gives its result or throws its exception.
template <class T>
T Await(Engine::Task<T> task, double seconds = 120) {
    if (!RunUntil([&] { return task.IsDone(); }, seconds))
        throw std::runtime_error("the task never finished");
    return task.Result();
}

// Collects what is logged, from any thread, while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    // Every entry at or above the severity, each ending in a line break.
    std::string Text(Engine::Log::Severity lowest = Engine::Log::Severity::Info) const;
    std::string Errors() const { return Text(Engine::Log::Severity::Error); }

private:
    struct Entries;
    std::unique_ptr<Entries> entries;
    Engine::Subscription listening;
};

// Ends every task and node when the test is over.
class EngineTest : public testing::Test {
protected:
    void TearDown() override;

    LogCapture log;
};

}  // namespace Testing

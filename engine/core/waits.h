// The waits of a task. Each is checked once a frame, and a cancelled token ends it with
// OperationCanceledException at the next check.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/cancellation.h"
#include "engine/core/scheduler.h"
#include "engine/core/task.h"

namespace Engine {

// A delay lasts at least until the next frame, even one of 0 seconds.
Task<> DelayGame(double seconds, CancellationToken token = {});
Task<> DelayReal(double seconds, CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});

// Does not wait when the condition already holds.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

// Waits for all of them, and then throws the first one's exception, if any failed.
Task<> WhenAll(std::vector<Task<>> tasks);

// Calls the action every so many real seconds for as long as the task is kept. Missed turns are not made up.
Task<> EveryReal(double seconds, std::function<void()> action);

}  // namespace Engine

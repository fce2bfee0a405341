// Where work meets the main thread: closures posted from anywhere, and the tasks that wait for a frame.
#pragma once

#include <functional>

#include "engine/core/subscription.h"
#include "engine/core/wait_list.h"

namespace Engine {

// Runs the work on the main thread at the start of a frame. Any thread may call it.
void Post(std::function<void()> work);

// Resumes in the next frame, after its updates.
WaitList::Waiter NextFrame();
// Resumes at the end of this frame, after the late updates and before anything is destroyed.
WaitList::Waiter EndOfFrame();

namespace Scheduler {

bool IsMainThread();

// Marks a pooled job or a request as in flight while the subscription lives, so that a virtual clock waits
// for it. Any thread may take and end one; post the outcome before ending it.
Subscription MarkBusy();
// Whether anything is in flight or posted.
bool IsBusy();
// Sleeps until something is posted, nothing is in flight any more, or the time is up.
void WaitForWork(double realSeconds);

// The steps of a frame that need no scene, in their order.
void BeginFrame(double realSeconds);
void RunPosted();
void RunWaits();
void RunEndOfFrameWaits();
// All four, for a program without scenes.
void Step(double realSeconds);

// Ends the application's tasks, lets the pool finish and drops what was posted.
void Shutdown();

}  // namespace Scheduler
}  // namespace Engine

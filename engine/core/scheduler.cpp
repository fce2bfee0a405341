/*
 * Runs a frame in fixed steps: the clock, the posted closures, the tasks waiting for this frame,
 * then those waiting for its end. Posted and InFlight are shared between threads, so they are
 * touched only under the mutex, and each addition signals Changed to wake WaitForWork.
 */
#include "engine/core/scheduler.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/task_scope.h"
#include "engine/core/thread_pool.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

struct Queues {
    std::mutex Mutex;
    std::condition_variable Changed;
    std::vector<std::function<void()>> Posted;
    int InFlight = 0;

    // BeginFrame moves the waiters from NextFrame to ThisFrame before they are resumed. A task
    // that waits again while it runs therefore lands in the following frame instead of prolonging
    // this one.
    WaitList NextFrame, ThisFrame, EndOfFrame;
};

// Never destroyed: other threads and static owners of tasks may outlive any static.
Queues& TheQueues() {
    static Queues& queues = *new Queues;
    return queues;
}

std::vector<std::function<void()>> TakePosted() {
    // The closures are taken out under the lock but run after it is released, so they may call
    // Post themselves; what they add waits for the next RunPosted.
    const std::lock_guard lock(TheQueues().Mutex);
    return std::exchange(TheQueues().Posted, {});
}

void AddInFlight(int change) {
    const std::lock_guard lock(TheQueues().Mutex);
    TheQueues().InFlight += change;
    TheQueues().Changed.notify_all();
}

}  // namespace

void Post(std::function<void()> work) {
    const std::lock_guard lock(TheQueues().Mutex);
    TheQueues().Posted.push_back(std::move(work));
    TheQueues().Changed.notify_all();
}

WaitList::Waiter NextFrame() {
    return TheQueues().NextFrame.Wait();
}

WaitList::Waiter EndOfFrame() {
    return TheQueues().EndOfFrame.Wait();
}

namespace Scheduler {

bool IsMainThread() {
    // On Linux the main thread's id equals the process id.
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

Subscription MarkBusy() {
    AddInFlight(1);
    return Subscription([] { AddInFlight(-1); });
}

bool IsBusy() {
    const std::lock_guard lock(TheQueues().Mutex);
    return TheQueues().InFlight > 0 || !TheQueues().Posted.empty();
}

void WaitForWork(double realSeconds) {
    Queues& queues = TheQueues();
    std::unique_lock lock(queues.Mutex);
    // With nothing in flight this returns at once, even if nothing is posted.
    queues.Changed.wait_for(lock, std::chrono::duration<double>(realSeconds),
                            [&] { return !queues.Posted.empty() || queues.InFlight == 0; });
}

void BeginFrame(double realSeconds) {
    Time::Advance(realSeconds);
    TheQueues().NextFrame.MoveTo(TheQueues().ThisFrame);
}

void RunPosted() {
    for (const auto& work : TakePosted()) {
        // A closure that throws is logged, and the ones after it still run.
        try {
            work();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void RunWaits() {
    TheQueues().ThisFrame.ResumeAll();
}

void RunEndOfFrameWaits() {
    TheQueues().EndOfFrame.ResumeAll();
}

void Step(double realSeconds) {
    BeginFrame(realSeconds);
    RunPosted();
    RunWaits();
    RunEndOfFrameWaits();
}

void Shutdown() {
    // The order matters: jobs that finish during the drain may still post, so the posted work is
    // dropped last.
    ApplicationTasks().StopAll();
    ThreadPool::Drain();
    TakePosted();
}

}  // namespace Scheduler
}  // namespace Engine

/*
 * Runs actions along two routes: foreground ones wait in a locked deque and are run one per
 * Update, background ones go to the thread pool once the gate is open. Pausing the application
 * shuts the gate and resuming opens it; the foreground route does not look at it. The manager
 * registers itself in Awake, and a second one destroys its own node.
 */
#include "packages/ads/action_manager.h"

#include "engine/core/errors.h"
#include "engine/core/scheduler.h"
#include "engine/core/thread_pool.h"
#include "engine/core/waits.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/node.h"
#include "packages/ads/korvin_ads_klog.h"

namespace Korvin::Ads {

using namespace Engine;

namespace {

Handle<ActionManager> instance;

// A failing action is reported, and the queue goes on.
void RunLogged(const Action& action) {
    try {
        action();
    } catch (...) {
        KorvinAdsKLog::Error(DescribeError(std::current_exception()));
    }
}

void StartOnPool(Action action) {
    ThreadPool::Start([action = std::move(action)] { RunLogged(action); });
}

// Shares ownership of the gate, so the flag stays readable even if the queue is gone. It is
// checked once a frame.
Task<> StartWhenOpen(std::shared_ptr<std::atomic<bool>> isGateOpen, Action action) {
    while (!*isGateOpen) co_await NextFrame();
    StartOnPool(std::move(action));
}

}  // namespace

bool ActionQueue::IsForegroundActionEmpty() const {
    const std::lock_guard lock(mutex);
    return foregroundActionQue.empty();
}

// The action is moved out under the lock and run by the caller after the release, so it may itself
// enqueue without a deadlock.
Action ActionQueue::DequeueForegroundAction() {
    const std::lock_guard lock(mutex);
    if (foregroundActionQue.empty()) return {};
    Action oldest = std::move(foregroundActionQue.front());
    foregroundActionQue.pop_front();
    return oldest;
}

void ActionQueue::Enqueue(Action action, bool isForegroundAction) {
    if (isForegroundAction) {
        const std::lock_guard lock(mutex);
        foregroundActionQue.push_back(std::move(action));
    } else if (action && *isGateOpen) {
        StartOnPool(std::move(action));
    } else if (action) {
        Post([gate = isGateOpen, action] { ApplicationTasks().Start(StartWhenOpen(gate, action)); });
    }
}

ActionManager& ActionManager::Instance() {
    return instance ? *instance : Node::Create("ActionManager").Add<ActionManager>();
}

void ActionManager::Dispose() {
    if (!instance) return;
    // The handle is cleared first, so a call to Instance() while the node goes away makes a new
    // manager.
    Node& node = std::exchange(instance, nullptr)->GetNode();
    node.SetActive(false);
    node.Destroy();
}

void ActionManager::Awake() {
    if (instance) return GetNode().Destroy();
    instance = this;
    GetNode().KeepAcrossScenes();
    FrameLoop::PauseChanged().Add(*this, [this](bool paused) {
        if (paused) {
            actionQue.PauseBackgroundAction();
        } else {
            actionQue.ResumeBackgroundAction();
        }
    });
}

void ActionManager::EnqueueWithDelay(int milliSeconds, Action action) {
    // Dividing by 1000.0 keeps the fraction: 1500 gives 1.5 seconds, where integer division would
    // give 1.
    Run(EnqueueAfter(milliSeconds / 1000.0, std::move(action)));
}

Task<> ActionManager::EnqueueAfter(double seconds, Action action) {
    co_await DelayReal(seconds);
    Enqueue(std::move(action), true);
}

void ActionManager::PollForegroundAction() {
    // An empty entry runs nothing but still uses up this frame's turn.
    if (const Action action = actionQue.DequeueForegroundAction()) RunLogged(action);
}

}  // namespace Korvin::Ads

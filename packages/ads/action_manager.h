// Brings the advert SDK's reports to the game, one in each frame, so that a burst of them costs no frame
// much.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/scene/component.h"

namespace Korvin::Ads {

using Action = std::function<void()>;

// Any thread may enqueue.
class ActionQueue {
public:
    bool IsForegroundActionEmpty() const;
    // Empty when the queue is, or when the entry itself is.
    Action DequeueForegroundAction();

    // A background action goes to the pool at once while the gate is open, and otherwise as soon as it opens.
    // It holds no thread while it waits.
    void Enqueue(Action action, bool isForegroundAction);
    void PauseBackgroundAction() { *isGateOpen = false; }
    void ResumeBackgroundAction() { *isGateOpen = true; }

private:
    mutable std::mutex mutex;
    std::deque<Action> foregroundActionQue;
    std::shared_ptr<std::atomic<bool>> isGateOpen = std::make_shared<std::atomic<bool>>(true);
};

class ActionManager : public Engine::Component {
public:
    // Made on first use, on the main thread.
    static ActionManager& Instance();
    // Drops what is queued or delayed.
    static void Dispose();

    // Arguments travel in the action's captures.
    void Enqueue(Action action, bool isForegroundAction) {
        actionQue.Enqueue(std::move(action), isForegroundAction);
    }
    void EnqueueWithDelay(int milliSeconds, Action action);

protected:
    void Awake() override;

private:
    void Update() override { PollForegroundAction(); }
    void PollForegroundAction();
    Engine::Task<> EnqueueAfter(double seconds, Action action);

    ActionQueue actionQue;
};

}  // namespace Korvin::Ads

// A lock of one slot that a task can hold across its waits. It must outlive its holders. Main thread only.
#pragma once

#include "engine/core/waits.h"

namespace Engine {

// Holds the slot while it lives; an empty one holds nothing.
using SemaphoreScope = Subscription;

class AsyncSemaphore {
public:
    // Empty when the slot is taken.
    SemaphoreScope TryAcquire() {
        if (std::exchange(taken, true)) return {};
        return SemaphoreScope([this] { taken = false; });
    }

    Task<SemaphoreScope> WaitAsync(CancellationToken token = {}) {
        while (taken) co_await WaitUntil([this] { return !taken; }, token);
        co_return TryAcquire();
    }

private:
    bool taken = false;
};

}  // namespace Engine

// A number of slots that tasks can hold across its waits. It must outlive its holders. Main thread only.
#pragma once

#include "engine/core/waits.h"

namespace Engine {

// Holds a slot while it lives; an empty one holds nothing.
using SemaphoreScope = Subscription;

class AsyncSemaphore {
public:
    explicit AsyncSemaphore(int slots) : free(slots) {}
    AsyncSemaphore() = default;

    // Empty when every slot is taken.
    SemaphoreScope TryAcquire() {
        if (free == 0) return {};
        --free;
        return SemaphoreScope([this] { ++free; });
    }

    Task<SemaphoreScope> WaitAsync(CancellationToken token = {}) {
        while (free == 0) co_await WaitUntil([this] { return free > 0; }, token);
        co_return TryAcquire();
    }

private:
    int free = 1;
};

}  // namespace Engine

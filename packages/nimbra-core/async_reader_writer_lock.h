// A lock that tasks hold across their waits: readers share it, a writer has it alone, and waiters are served
// in the order they came. It must outlive its scopes. Main thread only.
#pragma once

#include <list>
#include <optional>

#include "engine/core/completion_source.h"
#include "engine/core/time_span.h"

namespace Nimbra::V2::Core {

class AsyncReaderWriterLock {
public:
    // Holds one side while it lives; empty when the wait timed out or was cancelled.
    using Scope = Engine::Subscription;
    // In real time. None and -1 ms mean no limit; zero gives up at once, even on a free lock.
    using Timeout = std::optional<Engine::TimeSpan>;

    Engine::Task<Scope> EnterReadScopeAsync(Timeout timeout = {}, Engine::CancellationToken token = {}) {
        return Enter(true, timeout, std::move(token));
    }
    Engine::Task<Scope> EnterWriteScopeAsync(Timeout timeout = {}, Engine::CancellationToken token = {}) {
        return Enter(false, timeout, std::move(token));
    }

private:
    struct Waiter {
        bool IsReader;
        Engine::CompletionSource<Scope> Grant;
    };

    Engine::Task<Scope> Enter(bool isReader, Timeout timeout, Engine::CancellationToken token);
    bool CanEnterImmediately(bool isReader) const;
    bool CanDequeue(bool isReader) const { return !writerEntered && (isReader || readersEntered == 0); }
    Scope Take(bool isReader);
    void Exit(bool isReader);

    std::list<Waiter> waiters;
    int readersEntered = 0;
    bool writerEntered = false;
};

}  // namespace Nimbra::V2::Core

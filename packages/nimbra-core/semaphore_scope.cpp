#include "packages/nimbra-core/semaphore_scope.h"

#include <utility>

#include "engine/core/errors.h"

namespace Nimbra::V2::Core::SemaphoreScope {
using namespace Engine;

Task<Engine::SemaphoreScope> GetAsync(AsyncSemaphore* semaphore, int timeoutMs, CancellationToken token) {
    if (timeoutMs < -1) throw ArgumentOutOfRangeException("timeoutMs");
    if (token.IsCancellationRequested()) co_return {};
    if (timeoutMs == 0) co_return semaphore->TryAcquire();

    auto giveUp = CancellationTokenSource::CreateLinked({token});
    if (timeoutMs > 0) giveUp.CancelAfter(timeoutMs / 1000.0);
    try {
        co_return co_await semaphore->WaitAsync(giveUp.Token());
    } catch (const OperationCanceledException&) {
        co_return {};
    }
}

Task<Engine::SemaphoreScope> GetAsync(AsyncSemaphore* semaphore, std::optional<TimeSpan> timeout,
                                      CancellationToken token) {
    const std::int64_t milliseconds = timeout ? timeout->Ticks / TimeSpan::TicksPerMillisecond : -1;
    if (!std::in_range<int>(milliseconds)) throw OverflowException("The time-out is too long.");
    co_return co_await GetAsync(semaphore, static_cast<int>(milliseconds), std::move(token));
}

}  // namespace Nimbra::V2::Core::SemaphoreScope

#include "packages/nimbra-core/async_reader_writer_lock.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace Nimbra::V2::Core {
using namespace Engine;

Task<AsyncReaderWriterLock::Scope> AsyncReaderWriterLock::Enter(bool isReader, Timeout timeout,
                                                                CancellationToken token) {
    if (timeout == TimeSpan::FromMilliseconds(-1)) timeout.reset();
    if (timeout && timeout->Ticks < 0) throw ArgumentOutOfRangeException("timeout");
    if (timeout == TimeSpan() || token.IsCancellationRequested()) co_return {};
    if (CanEnterImmediately(isReader)) co_return Take(isReader);

    auto giveUp = CancellationTokenSource::CreateLinked({token});
    if (timeout) giveUp.CancelAfter(timeout->TotalSeconds());
    const CompletionSource<Scope> grant;
    waiters.push_back({isReader, grant});
    const auto leaveQueue = [this, grant] {
        waiters.remove_if([&](const Waiter& waiter) { return waiter.Grant == grant; });
    };
    const Subscription whenDestroyed(leaveQueue);
    const Subscription whenGivenUp = giveUp.Token().Register([leaveQueue, grant] {
        leaveQueue();
        grant.TrySetResult({});
    });
    co_return co_await grant.Wait();
}

bool AsyncReaderWriterLock::CanEnterImmediately(bool isReader) const {
    return CanDequeue(isReader) &&
           (isReader ? std::ranges::all_of(waiters, &Waiter::IsReader) : waiters.empty());
}

AsyncReaderWriterLock::Scope AsyncReaderWriterLock::Take(bool isReader) {
    if (isReader) {
        ++readersEntered;
    } else {
        writerEntered = true;
    }
    return Scope([this, isReader] { Exit(isReader); });
}

void AsyncReaderWriterLock::Exit(bool isReader) {
    if (isReader) {
        --readersEntered;
    } else {
        writerEntered = false;
    }
    while (!waiters.empty() && CanDequeue(waiters.front().IsReader)) {
        const Waiter next = std::move(waiters.front());
        waiters.pop_front();
        next.Grant.TrySetResult(Take(next.IsReader));
    }
}

}  // namespace Nimbra::V2::Core

#include "engine/core/completion_source.h"

#include "engine/core/errors.h"

namespace Engine::Detail {

bool Complete(std::shared_ptr<Completion> completion, std::exception_ptr error) {
    if (completion->IsCompleted) return false;
    completion->IsCompleted = true;
    completion->Error = std::move(error);
    completion->Waiters.ResumeAll();
    return true;
}

bool CompleteAsCanceled(std::shared_ptr<Completion> completion) {
    return Complete(std::move(completion), std::make_exception_ptr(OperationCanceledException()));
}

Task<> WaitFor(std::shared_ptr<Completion> completion, CancellationToken token) {
    // A cancellation wakes every waiter; those it does not concern queue up again in the same order.
    const Subscription wake = token.Register([completion] { completion->Waiters.ResumeAll(); });
    while (!completion->IsCompleted) {
        token.ThrowIfCancellationRequested();
        co_await completion->Waiters.Wait();
    }
    if (completion->Error) std::rethrow_exception(completion->Error);
}

}  // namespace Engine::Detail

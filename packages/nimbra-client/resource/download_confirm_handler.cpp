/*
 * Runs the confirmation and an optional timeout policy side by side, and the first to give an
 * outcome settles it. Confirm starts both among the application's tasks and returns a wait on the
 * outcome that they share. When the confirmation ends it also cancels a token, which tells the
 * watch to stop.
 */
#include "packages/nimbra-client/resource/download_confirm_handler.h"

#include "engine/core/task_scope.h"
#include "engine/core/waits.h"
#include "packages/nimbra-client/pack/resource_loader.h"
#include "packages/nimbra-core/logging/kor_log.h"

namespace Nimbra::V2::Client::Resource {
using namespace Engine;
using Handler = DownloadConfirmHandler;

namespace {

Task<> Ask(Handler::ConfirmDelegate confirm, Handler::ConfirmContext context, CompletionSource<> outcome,
           CancellationTokenSource finished) {
    std::exception_ptr error;
    try {
        if (!co_await confirm(std::move(context)))
            error = std::make_exception_ptr(OperationCanceledException("denied by DownloadConfirmHandler"));
    } catch (const std::exception&) {
        error = std::make_exception_ptr(AppSetting::Resource::AggregateException(
            "The download confirmation failed.", std::current_exception()));
    }
    if (error) {
        outcome.TrySetException(error);
    } else {
        outcome.TrySetResult();
    }
    // This comes after the outcome is set. If it came sooner, the watch could get in first with
    // its own cancellation error.
    finished.Cancel();
}

// Once the confirmation has ended it has given the outcome, and whatever comes of the watch is ignored.
Task<> Watch(Handler::ConfirmTimeoutPolicy policy, Handler::TimeoutContext context,
             CompletionSource<> outcome) {
    try {
        // A threshold of zero skips the delay, so the policy's action starts at once.
        if (policy.Threshold > TimeSpan())
            co_await DelayReal(policy.Threshold.TotalSeconds(), context.ConfirmToken);
        context.ConfirmToken.ThrowIfCancellationRequested();
        // An action that returns normally counts as consent, and the download goes ahead. To
        // refuse, it must throw, and its error becomes the outcome.
        co_await policy.Then->Do(context);
        outcome.TrySetResult();
    } catch (const std::exception&) {
        outcome.TrySetException(std::current_exception());
    }
}

}  // namespace

Task<> Handler::PrintWarningLog::Do(TimeoutContext context) {
    while (!context.ConfirmToken.IsCancellationRequested()) {
        Core::KorLog::InternalWarn("DownloadConfirmHandler is blocked");
        // This delay does not follow the token, so the loop may end up to one interval after the
        // answer. Its return then changes nothing, as the outcome was set before the token was
        // cancelled.
        co_await DelayReal(Interval.TotalSeconds());
    }
}

Task<> Handler::ThrowTimeoutException::Do(TimeoutContext) {
    throw TimeoutException("resource download confirm timeout");
    // Never reached, but it makes this function a coroutine, so the exception comes out of the
    // task and not out of the call.
    co_return;
}

Handler::ConfirmTimeoutPolicy::ConfirmTimeoutPolicy()
    : Threshold(TimeSpan::FromMinutes(1)), Then(std::make_shared<PrintWarningLog>()) {}

void Handler::Validate() const {
    const std::string invalid = "invalid DownloadConfirmHandler. ";
    if (!Delegate) throw ArgumentNullException("Delegate", invalid);
    // Having no policy is valid: the wait then has no time limit of its own.
    if (!TimeoutPolicy) return;
    if (TimeoutPolicy->Threshold < TimeSpan())
        throw ArgumentOutOfRangeException("TimeoutPolicy.Threshold", invalid + "not allowed negative value");
    if (!TimeoutPolicy->Then) throw ArgumentNullException("TimeoutPolicy.Then", invalid);
}

// Expects a handler that would pass Validate, which is not called here. The caller's token ends
// only the wait; the question and the watch run on with their own copies of what they need.
Task<> Handler::Confirm(ConfirmContext context, CancellationToken token) const {
    const CompletionSource<> outcome;
    CancellationTokenSource finished;
    // Taken before the source is moved into Ask, as the watch needs it afterwards.
    const CancellationToken confirmToken = finished.Token();
    ApplicationTasks().Start(Ask(Delegate, context, outcome, std::move(finished)));
    if (TimeoutPolicy)
        ApplicationTasks().Start(Watch(*TimeoutPolicy, {std::move(context), confirmToken}, outcome));
    return outcome.Wait(std::move(token));
}

}  // namespace Nimbra::V2::Client::Resource

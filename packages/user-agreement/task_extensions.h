// Fire and forget: a task that nobody waits for runs on as the application's, and its failure is logged as a
// warning and goes no further.
#pragma once

#include "engine/core/task_scope.h"

namespace Korvin::Policies::UserAgreement::TaskExtensions {

namespace Detail {
void WarnOfFailure(const std::exception_ptr& failure);

template <class T>
Engine::Task<> ForgetAsync(Engine::Task<T> task) {
    try {
        co_await task;
    } catch (...) {
        WarnOfFailure(std::current_exception());
    }
}
}  // namespace Detail

template <class T>
void ForgetAsync(Engine::Task<T> task) {
    Engine::ApplicationTasks().Start(Detail::ForgetAsync(std::move(task)));
}

}  // namespace Korvin::Policies::UserAgreement::TaskExtensions

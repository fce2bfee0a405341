// Blocking work goes to the pool as a plain function: `auto bytes = co_await OnPool([path] { ... });`
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/task.h"

namespace Engine {

namespace ThreadPool {
// Runs the job on a pooled thread, and resumes on the main thread with its exception, if it threw one.
Task<> Run(std::function<void()> job);
// Runs the job on a pooled thread, and forgets it. Any thread may call it. An exception that ends the job is
// logged; what the job captured is destroyed on its pooled thread.
void Start(std::function<void()> job);
// Blocks until every job given so far has run.
void Drain();
}  // namespace ThreadPool

// The job runs to its end even when the task is destroyed first, so it must own all that it uses: capture by
// value. It is itself destroyed on the main thread.
template <class Job, class Result = std::invoke_result_t<Job&>>
Task<Result> OnPool(Job job) {
    const auto shared = std::make_shared<Job>(std::move(job));
    if constexpr (std::is_void_v<Result>) {
        co_await ThreadPool::Run([shared] { (*shared)(); });
    } else {
        const auto result = std::make_shared<std::optional<Result>>();
        co_await ThreadPool::Run([shared, result] { result->emplace((*shared)()); });
        co_return std::move(**result);
    }
}

}  // namespace Engine

// Pooled jobs that run one at a time, in the order they were given: for work on one file. As with OnPool, a
// job owns what it uses and runs even when its task is destroyed, at the latest before the program quits.
#pragma once

#include <deque>
#include <future>
#include <mutex>

#include "engine/core/thread_pool.h"

namespace Engine {

class SerialJobs {
public:
    template <class Job, class Result = std::invoke_result_t<Job&>>
    Task<Result> Run(Job job) {
        const auto work = std::make_shared<std::packaged_task<Result()>>(std::move(job));
        std::future<Result> result = work->get_future();
        queue->Add([work] { (*work)(); });
        co_await ThreadPool::Run([queue = queue] { queue->RunAll(); });
        co_return result.get();
    }

private:
    class Queue {
    public:
        void Add(std::function<void()> job) {
            const std::lock_guard lock(listMutex);
            jobs.push_back(std::move(job));
        }

        // Whichever thread gets the turn runs what is waiting, so the order does not depend on the pool's.
        void RunAll() {
            const std::lock_guard turn(runMutex);
            for (const auto& job : TakeAll()) job();
        }

    private:
        std::deque<std::function<void()>> TakeAll() {
            const std::lock_guard lock(listMutex);
            return std::exchange(jobs, {});
        }

        std::mutex listMutex;
        std::mutex runMutex;
        std::deque<std::function<void()>> jobs;
    };

    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
};

}  // namespace Engine

#include "engine/core/thread_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/completion_source.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace Engine::ThreadPool {
namespace {

// Threads are made as jobs need them, and kept until the pool is drained.
class Workers {
public:
    ~Workers() { Join(); }

    void Add(std::function<void()> job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        const std::size_t mostThreads = std::max(4u, std::thread::hardware_concurrency());
        if (jobs.size() > idle && threads.size() < mostThreads) threads.emplace_back([this] { Work(); });
        changed.notify_one();
    }

    void Join() {
        SetEnding(true);
        threads.clear();
        SetEnding(false);
    }

private:
    void SetEnding(bool value) {
        const std::lock_guard lock(mutex);
        ending = value;
        changed.notify_all();
    }

    std::function<void()> Take() {
        std::unique_lock lock(mutex);
        ++idle;
        changed.wait(lock, [this] { return ending || !jobs.empty(); });
        --idle;
        if (jobs.empty()) return nullptr;
        auto job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    void Work() {
        while (const auto job = Take()) job();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    std::size_t idle = 0;
    bool ending = false;
    std::vector<std::jthread> threads;
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}

struct Job {
    std::function<void()> Work;
    std::exception_ptr Error;
    CompletionSource<> Done;
    Subscription Busy = Scheduler::MarkBusy();
};

// Gives up its share of the job, so that what the job captured is destroyed on the main thread.
void RunAndReport(std::shared_ptr<Job> job) {
    try {
        job->Work();
    } catch (...) {
        job->Error = std::current_exception();
    }
    Post([job = std::move(job)] {
        if (job->Error) {
            job->Done.TrySetException(job->Error);
        } else {
            job->Done.TrySetResult();
        }
    });
}

}  // namespace

Task<> Run(std::function<void()> work) {
    auto job = std::make_shared<Job>(std::move(work));
    Task<> done = job->Done.Wait();
    TheWorkers().Add([job = std::move(job)]() mutable { RunAndReport(std::move(job)); });
    return done;
}

void Start(std::function<void()> work) {
    TheWorkers().Add([work = std::move(work), busy = std::make_shared<Subscription>(Scheduler::MarkBusy())] {
        try {
            work();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    });
}

void Drain() {
    TheWorkers().Join();
}

}  // namespace Engine::ThreadPool

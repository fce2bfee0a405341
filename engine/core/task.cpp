#include "engine/core/task.h"

#include <algorithm>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"

namespace Engine {
namespace {

struct TaskState {
    std::shared_ptr<void> Context;
    // Released while on the call stack, and not yet freed.
    std::vector<Detail::Promise*> Released;
};

// Per thread, because code on the pool may read the context (and finds it empty). The main thread's state
// must outlive the statics that own tasks, which a thread_local would not.
TaskState& State() {
    static TaskState& mainState = *new TaskState;
    if (Scheduler::IsMainThread()) return mainState;
    thread_local TaskState state;
    return state;
}

}  // namespace

const std::shared_ptr<void>& TaskContext::Get() {
    return State().Context;
}

void TaskContext::Set(std::shared_ptr<void> value) {
    State().Context = std::move(value);
}

namespace Detail {

Promise::Promise() : otherContext(State().Context) {}

Promise::~Promise() {
    if (waiter) waiter->awaited = nullptr;
    if (awaited) awaited->waiter = nullptr;
    ReportError();
}

void Promise::SetWaiter(Promise& promise) {
    if (waiter) throw InvalidOperationException("A task can have only one waiter.");
    waiter = &promise;
    promise.awaited = this;
}

void ThrowUnfinished() {
    throw InvalidOperationException("The task is not done yet: await it, or hand it to an owner.");
}

void ThrowEmpty() {
    throw InvalidOperationException("The task is empty, so it has no value.");
}

void Promise::RethrowError() {
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
}

void Promise::LogErrors() {
    logsErrors = true;
    ReportError();
}

void Promise::Release() {
    if (!IsOnStack()) return Destroy();
    released = true;
    State().Released.push_back(this);
}

void Promise::Suspended() {
    Leave();
    DestroyReleased();
}

void Promise::Resumed() {
    if (running) return;
    running = true;
    std::swap(otherContext, State().Context);
}

std::coroutine_handle<> Promise::Finished() {
    Leave();
    done = true;
    if (logsErrors) ReportError();

    if (waiter && !IsReleased()) {
        Promise* const resumed = std::exchange(waiter, nullptr);
        resumed->awaited = nullptr;
        return resumed->frame;
    }
    DestroyReleased();
    return std::noop_coroutine();
}

void Promise::Leave() {
    running = false;
    std::swap(otherContext, State().Context);
}

// A waiting coroutine counts too while the one it waits for runs, since that one may use its locals.
bool Promise::IsOnStack() const {
    return running || (awaited && awaited->IsOnStack());
}

bool Promise::IsReleased() const {
    return released || (waiter && waiter->IsReleased());
}

void Promise::ReportError() {
    try {
        RethrowError();
    } catch (const OperationCanceledException&) {
        // Being cancelled is an ordinary way to end.
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void Promise::Destroy() {
    // The coroutine's locals may set the context as they go.
    std::shared_ptr<void> context = State().Context;
    frame.destroy();
    State().Context = std::move(context);
}

void Promise::DestroyReleased() {
    auto& released = State().Released;
    while (!released.empty()) {
        const auto found = std::ranges::find_if_not(released, &Promise::IsOnStack);
        if (found == released.end()) return;
        Promise* const promise = *found;
        released.erase(found);
        promise->Destroy();
    }
}

}  // namespace Detail
}  // namespace Engine

// `Task<T>` is a coroutine that starts at once and runs to its first real wait. The Task object owns the
// coroutine: destroying it takes the coroutine out of whatever it waits on, and it never resumes. So a task
// is either awaited, kept, or handed to an owner (task_scope.h). Tasks run on the main thread only.
//
// A coroutine takes its parameters by value and is never a capturing lambda: both would dangle after a wait.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Engine {

// A slot that follows a task across its waits. A task starts with the value of the code that called it, and
// what it sets is not seen by that code.
namespace TaskContext {
const std::shared_ptr<void>& Get();
void Set(std::shared_ptr<void> value);
}  // namespace TaskContext

namespace Detail {

// The part of a coroutine's state that does not depend on its result type.
class Promise {
public:
    Promise();
    Promise(const Promise&) = delete;
    ~Promise();

    // Tells the promise when its coroutine stops and goes on.
    template <class Awaiter>
    struct Tracked {
        Promise& Owner;
        Awaiter& Inner;

        bool await_ready() { return Inner.await_ready(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> frame) {
            Inner.await_suspend(frame);
            Owner.Suspended();
        }
        decltype(auto) await_resume() {
            Owner.Resumed();
            return Inner.await_resume();
        }
    };

    struct Final {
        Promise& Owner;

        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return Owner.Finished(); }
        void await_resume() noexcept {}
    };

    std::suspend_never initial_suspend() noexcept { return {}; }
    Final final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { error = std::current_exception(); }
    template <class Awaiter>
    Tracked<std::remove_reference_t<Awaiter>> await_transform(Awaiter&& awaiter) {
        return {*this, awaiter};
    }

    bool IsDone() const { return done; }
    void SetWaiter(Promise& promise);
    void RethrowError();
    // Nobody will await this coroutine, so its exception is logged as soon as there is one.
    void LogErrors();
    // Frees the coroutine; one that is on the call stack runs on to its next wait first.
    void Release();

protected:
    std::coroutine_handle<> frame;

private:
    void Suspended();
    void Resumed();
    std::coroutine_handle<> Finished();
    void Leave();
    bool IsOnStack() const;
    bool IsReleased() const;
    void ReportError();
    void Destroy();
    static void DestroyReleased();

    Promise* waiter = nullptr;
    Promise* awaited = nullptr;
    std::exception_ptr error;
    // While the coroutine runs this holds its caller's context, and while it waits its own.
    std::shared_ptr<void> otherContext;
    bool running = true;
    bool done = false;
    bool released = false;
    bool logsErrors = false;
};

[[noreturn]] void ThrowUnfinished();
[[noreturn]] void ThrowEmpty();

template <class T>
struct ResultPromise : Promise {
    std::optional<T> Value;

    template <class U = T>
    void return_value(U&& value) {
        Value.emplace(std::forward<U>(value));
    }
};

template <>
struct ResultPromise<void> : Promise {
    void return_void() {}
};

}  // namespace Detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::ResultPromise<T> {
        Task get_return_object() {
            this->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task() = default;
    Task(Task&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            const Task old(std::exchange(promise, std::exchange(other.promise, nullptr)));
        }
        return *this;
    }
    ~Task() {
        if (promise) promise->Release();
    }

    // An empty task counts as done.
    bool IsDone() const { return !promise || promise->IsDone(); }

    // Of a task that is done: moves its value out, or throws its exception. A task that is still running, or
    // an empty one that owes a value, throws InvalidOperationException.
    T Result() {
        if (!IsDone()) Detail::ThrowUnfinished();
        if constexpr (std::is_void_v<T>) {
            if (promise) promise->RethrowError();
        } else {
            if (!promise) Detail::ThrowEmpty();
            promise->RethrowError();
            return std::move(*promise->Value);
        }
    }

    // A task has at most one waiter; share an outcome through a CompletionSource.
    bool await_ready() const { return IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiter) {
        promise->SetWaiter(waiter.promise());
    }
    T await_resume() { return Result(); }

private:
    friend class TaskScope;
    explicit Task(promise_type* promise) : promise(promise) {}

    promise_type* promise = nullptr;
};

}  // namespace Engine

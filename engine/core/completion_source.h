// An outcome that someone supplies later, and that any number of tasks can wait for. Copies share the
// outcome. Waiters resume inside the call that supplies it. Main thread only: other threads Post.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/core/wait_list.h"

namespace Engine {

namespace Detail {

struct Completion {
    bool IsCompleted = false;
    std::exception_ptr Error;
    WaitList Waiters;
};

bool Complete(std::shared_ptr<Completion> completion, std::exception_ptr error);
bool CompleteAsCanceled(std::shared_ptr<Completion> completion);
Task<> WaitFor(std::shared_ptr<Completion> completion, CancellationToken token);

}  // namespace Detail

// Each TrySet answers false when there already is an outcome. A waiter may replace or destroy the source.
template <class T = void>
class CompletionSource {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    bool IsCompleted() const { return state->IsCompleted; }

    bool TrySetResult(Stored value) const {
        if (IsCompleted()) return false;
        state->Value.emplace(std::move(value));
        return Detail::Complete(state, nullptr);
    }
    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return TrySetResult({});
    }
    bool TrySetException(std::exception_ptr error) const { return Detail::Complete(state, std::move(error)); }
    bool TrySetCanceled() const { return Detail::CompleteAsCanceled(state); }

    // The token ends this one wait with OperationCanceledException; the source stays open.
    Task<T> Wait(CancellationToken token = {}) const { return WaitForValue(state, std::move(token)); }

    bool operator==(const CompletionSource&) const = default;

private:
    struct State : Detail::Completion {
        std::optional<Stored> Value;
    };

    static Task<T> WaitForValue(std::shared_ptr<State> state, CancellationToken token) {
        co_await Detail::WaitFor(state, std::move(token));
        if constexpr (std::is_copy_constructible_v<T>) {
            co_return *state->Value;
        } else if constexpr (!std::is_void_v<T>) {
            co_return std::move(*state->Value);
        }
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Engine

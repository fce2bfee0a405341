// Cooperative cancellation. Any thread may read a token; everything else happens on the main thread.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/core/subscription.h"

namespace Engine {

namespace Detail {
struct CancellationState;
}

// A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool CanBeCanceled() const { return state != nullptr; }
    bool IsCancellationRequested() const;
    // Throws OperationCanceledException.
    void ThrowIfCancellationRequested() const;
    // The callback runs inside Cancel, or at once when that has already happened.
    Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    std::shared_ptr<Detail::CancellationState> state;
};

// Destroying a source drops its timer and its links; it does not cancel.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept;
    ~CancellationTokenSource();

    // A source that is also cancelled when any of the tokens is.
    static CancellationTokenSource CreateLinked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return token; }
    bool IsCancellationRequested() const { return token.IsCancellationRequested(); }
    void Cancel();
    // In real time. It replaces an earlier timer.
    void CancelAfter(double seconds);

private:
    struct Triggers;

    CancellationToken token;
    std::unique_ptr<Triggers> triggers;
};

}  // namespace Engine

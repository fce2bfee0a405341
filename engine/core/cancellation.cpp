/*
 * Cancels through one state that a source shares with its tokens: a flag that turns true once, and
 * an event that tells the callbacks. Cancel, the timer and the links to other tokens all end in
 * Request, so the first of them takes effect and the others do nothing. A token reads the flag or
 * subscribes to the event.
 */
#include "engine/core/cancellation.h"

#include <atomic>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/event.h"
#include "engine/core/waits.h"

namespace Engine {

struct Detail::CancellationState {
    std::atomic<bool> Requested = false;
    Event<> Canceled;
};

namespace {

// By value: a callback may destroy the source.
void Request(std::shared_ptr<Detail::CancellationState> state) {
    // The exchange lets one call through, so a callback that cancels again does not start a second
    // round. The flag is up before the event is raised, so a callback that reads the token sees it
    // cancelled.
    if (!state || state->Requested.exchange(true)) return;
    state->Canceled.Raise();
    state->Canceled.Clear();
}

Task<> RequestAfter(std::shared_ptr<Detail::CancellationState> state, double seconds) {
    co_await DelayReal(seconds);
    Request(state);
}

}  // namespace

bool CancellationToken::IsCancellationRequested() const {
    return state && state->Requested;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (IsCancellationRequested()) {
        callback();
        return {};
    }
    return state ? state->Canceled.Subscribe(std::move(callback)) : Subscription();
}

struct CancellationTokenSource::Triggers {
    std::vector<Subscription> Links;
    Task<> Timer;
};

CancellationTokenSource::CancellationTokenSource() : triggers(std::make_unique<Triggers>()) {
    token.state = std::make_shared<Detail::CancellationState>();
}

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&&) noexcept = default;
CancellationTokenSource::~CancellationTokenSource() = default;

CancellationTokenSource CancellationTokenSource::CreateLinked(
    std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource source;
    for (const CancellationToken& other : tokens) {
        // The callback holds the state, not the source, which may be moved. If a token is already
        // cancelled it runs here, and the new source is returned cancelled.
        source.triggers->Links.push_back(other.Register([state = source.token.state] { Request(state); }));
    }
    return source;
}

void CancellationTokenSource::Cancel() {
    Request(token.state);
}

void CancellationTokenSource::CancelAfter(double seconds) {
    if (seconds <= 0) return Cancel();
    triggers->Timer = RequestAfter(token.state, seconds);
}

}  // namespace Engine

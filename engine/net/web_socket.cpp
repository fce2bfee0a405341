/*
 * Keeps the main thread's view of a WebSocket: its phase, the messages received and the reason it
 * ended. ConnectAsync opens a link whose callbacks are posted to the Inbox on the main thread,
 * where waiting tasks look for them, while sending goes straight to the link. Coroutines hold the
 * Inbox themselves, so one that is still waiting can finish after the WebSocket is gone.
 */
#include "engine/net/web_socket.h"

#include <deque>

#include "engine/core/completion_source.h"
#include "engine/core/scheduler.h"
#include "engine/core/waits.h"
#include "engine/net/reachability.h"
#include "engine/net/web_socket_link.h"

namespace Engine {

// What the socket thread has reported. It knows the inbox only weakly.
struct WebSocket::Inbox {
    enum class Phase { Connecting, Open, Closing, Ended };

    void Open() {
        // An opening that arrives after the connection was given up is ignored.
        if (Now != Phase::Connecting) return;
        Now = Phase::Open;
        Opened.TrySetResult(true);
    }

    void Add(WebSocketMessage message) {
        if (Now == Phase::Ended) return;
        // Ends before the push, so the close itself is still received as a message, and the
        // receive after it throws.
        if (message.Type == WebSocketMessageType::Close) End("The WebSocket is closed.");
        Messages.push_back(std::move(message));
    }

    void End(std::string reason) {
        // The first reason stays. Setting Opened below has no effect if the connection had opened
        // before.
        if (std::exchange(Now, Phase::Ended) != Phase::Ended) EndReason = std::move(reason);
        Opened.TrySetResult(false);
    }

    Phase Now = Phase::Connecting;
    CompletionSource<bool> Opened;
    std::deque<WebSocketMessage> Messages;
    std::string EndReason;
};

namespace {

// A callback for the socket thread that calls a member of the target on the main one.
template <class Target, class... Args>
std::function<void(Args...)> Posting(const std::shared_ptr<Target>& target, void (Target::*member)(Args...)) {
    return [weak = std::weak_ptr(target), member](Args... args) {
        Post([weak, member, ... args = std::move(args)]() mutable {
            if (const auto alive = weak.lock()) (*alive.*member)(std::move(args)...);
        });
    };
}

}  // namespace

WebSocket::WebSocket() : inbox(std::make_shared<Inbox>()) {}

WebSocket::~WebSocket() {
    if (link) link->Abandon();
    inbox->End("The WebSocket is gone.");
}

Task<> WebSocket::ConnectAsync(Uri address, CancellationToken token) {
    // `link` is set only when Open returns, so a call refused for lack of a network or for a wrong
    // scheme may be repeated.
    if (link) throw InvalidOperationException("A WebSocket connects only once.");
    token.ThrowIfCancellationRequested();
    if (!Reachability::IsReachable()) throw WebSocketException("The device has no network.");

    const auto state = inbox;
    const Subscription busy = Scheduler::MarkBusy();
    link = WebSocketLink::Open(
        address, {Posting(state, &Inbox::Open), Posting(state, &Inbox::Add), Posting(state, &Inbox::End)});
    // Holds copies, as it may run when the WebSocket is gone. It does nothing once connecting has
    // succeeded or failed.
    const Subscription givingUp([state, link = link] {
        if (state->Now != Inbox::Phase::Connecting) return;
        state->End("The connection was given up.");
        link->Abandon();
    });
    if (!co_await state->Opened.Wait(token)) throw WebSocketException(state->EndReason);
}

bool WebSocket::IsOpen() const {
    return inbox->Now == Inbox::Phase::Open;
}

void WebSocket::Send(WebSocketMessage message) {
    if (!IsOpen()) throw WebSocketException("The WebSocket is not open.");
    if (!Reachability::IsReachable()) throw WebSocketException("The device has no network.");
    link->Send(std::move(message));
}

Task<WebSocketMessage> WebSocket::ReceiveAsync(CancellationToken token) {
    const auto state = inbox;
    co_await WaitUntil([&] { return !state->Messages.empty() || state->Now == Inbox::Phase::Ended; }, token);
    // The queue is empty here only after the end, so what arrived earlier has been handed out.
    if (state->Messages.empty()) throw WebSocketException(state->EndReason);
    WebSocketMessage message = std::move(state->Messages.front());
    state->Messages.pop_front();
    co_return message;
}

void WebSocket::CloseOutput() {
    if (!IsOpen()) return;
    // From here on Send refuses, while ReceiveAsync goes on until the end is reported.
    inbox->Now = Inbox::Phase::Closing;
    link->Send({WebSocketMessageType::Close});
}

}  // namespace Engine

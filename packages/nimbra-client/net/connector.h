// The client's end of the realtime connection: one WebSocket that carries requests, their answers in the same
// order, notifications and pongs. The game never opens it, but closes it with each application.
//
// A send loop and a receive loop carry the traffic (connector_loops.cpp). When the link is lost, the loop
// that notices takes charge, waits for the other to stop, and logs in again on a new socket
// (connector_reconnection.cpp). All of it runs on the main thread, in real time, and the connector must be
// held by a shared pointer.
#pragma once

#include <deque>

#include "engine/core/completion_source.h"
#include "engine/net/web_socket.h"
#include "packages/nimbra-client/net/login_option.h"
#include "packages/nimbra-core/rpc/account_records.h"

namespace Korvin::Auth {
class AuthAgent;
}

namespace Nimbra::V2::Client {

class Connector final : public Core::IMessageRequester, public std::enable_shared_from_this<Connector> {
public:
    explicit Connector(std::shared_ptr<Korvin::Auth::AuthAgent> authAgent)
        : authAgent(std::move(authAgent)) {}

    // Connects and starts the loops, also after a close. Time-outs that are too short are an
    // ArgumentException.
    Engine::Task<Core::NimbraErrorCode> InitializeAsync(Core::LoggerPtr baseLogger, LoginOption loginOption);
    Engine::Task<Core::AccountResult> RequestLogin(Core::AccountContext context);
    // A failure comes back as the response's errorCode. A request that timed out may still be sent.
    template <class TResponse, class TRequest>
    Engine::Task<TResponse> Request(Core::RpcMethodInformation methodInfo, TRequest request) {
        return RequestAsync<TResponse>(std::move(methodInfo), std::move(request));
    }
    // Harmless at any time. Requests not yet sent end by their own time-out.
    Engine::Task<> CloseAsync();

    bool IsSocketOpen() const { return webSocket && webSocket->IsOpen(); }
    bool IsReconnecting() const { return reconnection != Reconnection::None; }

    // Silence is not taken for a lost link until each disabling has been undone.
    void CheckPingPong(bool enable);
    // Whether an idle connection may be let go until the next request.
    void ReleaseConnection(bool enable);
    // The last two have no effect: a request is in line for its answer before that can arrive.
    void SetDelay_Test(Engine::TimeSpan reconnWait, Engine::TimeSpan sendQueue, Engine::TimeSpan rpcResponse,
                       Engine::TimeSpan pong);
    // Answers every request that is still to be sent.
    void FlushRPCRequestWithError(Core::NimbraErrorCode code) { Fail(rpcQueue, code); }

private:
    using CloseDescription = Core::KorWebSocketCloseDescription;

    struct PendingRequest {
        Core::KorWebSocketRpcRequest Envelope;
        Engine::CompletionSource<std::string> Answer;

        bool IsPing() const {
            return Envelope.methodInfo.interfaceName == Core::AccountConstant::builtInRpcName;
        }
    };
    using RequestQueue = std::deque<PendingRequest>;

    // In seconds; a pause lasts at least a frame.
    struct Delay {
        double reconnWait = 0.001;
        double sendQueue = 0.001;
    };

    struct ReconnectCache {
        std::string host, country;
        TimeoutOption connect, releaseConnection;
        std::string idToken;
        std::optional<std::string> userData;
        std::optional<Core::Version> appVersion;
        std::optional<Core::AppVersionState> appVersionState;

        // Without the token.
        Engine::Json AsLogContext() const;
    };

    enum class Reconnection { None, Claimed, OtherLoopStopped };

    Engine::Task<std::string> RequestJsonAsync(Core::RpcMethodInformation info,
                                               std::string requestJson) override;
    Engine::Task<std::string> QueueAndWait(Core::KorWebSocketRpcRequest envelope);
    Core::KorWebSocketRpcRequest MakeLoginEnvelope(const Core::AccountContext& context) const;
    static Core::AccountResult ParseLoginAnswer(const std::string& json, const Core::AccountContext& context);
    static void Fail(RequestQueue& requests, Core::NimbraErrorCode code);

    void TakeOptions(const LoginOption& option);
    Engine::Task<bool> ConnectWebSocketAsync(int timeoutSec, std::string host,
                                             Engine::CancellationToken token);
    static int LimitOf(int timeoutSec) { return timeoutSec > 0 ? timeoutSec : TimeoutOption().timeoutSec; }
    bool IsClosed() const { return activeCloseCts.IsCancellationRequested(); }
    // Ends the connection for good, and tells the loops to end.
    void Shut();
    Engine::Task<> StopLoops();

    // Each is run at the start of the next frame, so that no callback runs inside a loop.
    template <class State>
    void PostHandler(Engine::Task<> (Connector::*handler)(State), State state) {
        Engine::Post([weak = weak_from_this(), handler, state = std::move(state)] {
            if (const auto self = weak.lock()) Engine::ApplicationTasks().Start((*self.*handler)(state));
        });
    }
    Engine::Task<> NotificationHandler(std::string text);
    Engine::Task<> CloseHandler(CloseDescription description);
    Engine::Task<> ReconnectHandler(Core::NimbraErrorCode code);
    bool WillReconnect(CloseDescription description) const;

    void StartWebSocketTask();
    Engine::Task<> RunLoop(Engine::Task<bool> (Connector::*turn)(), const char* errorLine);
    Engine::Task<> SendTask() { return RunLoop(&Connector::SendTurn, "send task error"); }
    Engine::Task<> ReceiveTask() { return RunLoop(&Connector::ReceiveTurn, "recv task error."); }
    // A turn, like each step that gives a bool, tells whether its loop goes on.
    Engine::Task<bool> SendTurn();
    bool SendQueued();
    bool PingPong();
    bool IsIdle() const;
    Engine::Task<bool> ReleaseUntilNeeded();
    Engine::Task<bool> ReceiveTurn();
    Engine::Task<bool> HandleServerClose(std::string descriptionText);
    void ReceiveSwitchCase(Core::KorWebSocketRpcResponse response);

    Engine::Task<> WaitIfReconnectingAsync();
    Engine::Task<bool> TryReconnectAsync(CloseDescription description);
    Engine::Task<bool> ReconnectAsync(TimeoutOption option);
    Engine::Task<bool> MakeAttempts(TimeoutOption option);
    Engine::Task<bool> ReissueIdToken();
    Engine::Task<bool> ConnectToNimbraServerAsync(int timeoutSec, std::string idToken);
    Engine::Task<bool> LogInDirectly(int timeoutSec, std::string idToken);

    std::shared_ptr<Korvin::Auth::AuthAgent> authAgent;
    std::unique_ptr<Engine::WebSocket> webSocket;
    // Null before InitializeAsync.
    Core::LoggerPtr logger;
    NimbraCallback callback;
    ReconnectCache reconnectCache;
    Delay delay;
    int compressThresholdByte = 50;

    Reconnection reconnection = Reconnection::None;
    double lastPingSendTime = 0, lastPingReceiveTime = 0, lastGameRequestTime = 0;
    int disablePingPong = 0;
    bool releaseConnection = true;
    // Let go for idleness: a request wakes the connection instead of failing.
    bool released = false;
    bool closedByClient = false;
    // Cancelled when the connection has ended for good.
    Engine::CancellationTokenSource activeCloseCts;
    // Ends the pending receive of the present socket.
    Engine::CancellationTokenSource webSocketCts;

    // Still to be sent, and sent but not answered.
    RequestQueue rpcQueue, responseQueue;
    Engine::Task<> sendTask, recvTask;
};

}  // namespace Nimbra::V2::Client

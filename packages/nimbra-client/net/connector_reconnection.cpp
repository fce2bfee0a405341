// How the connector regains a lost or released connection.

#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "packages/auth/auth_agent.h"
#include "packages/auth/auth_klog.h"
#include "packages/nimbra-client/net/account_context.h"
#include "packages/nimbra-client/net/connector.h"
#include "packages/nimbra-client/net/message_coding.h"

namespace Nimbra::V2::Client {
using namespace Engine;
using namespace Core;

namespace {

constexpr double ReissueLimit = 2;
constexpr double PauseAfterFailedReissue = 2;

}  // namespace

Task<> Connector::WaitIfReconnectingAsync() {
    // During a release the receive loop reads on, up to the server's answer to the close.
    while (IsReconnecting() && !released) {
        reconnection = Reconnection::OtherLoopStopped;
        co_await DelayReal(delay.reconnWait);
    }
}

Task<bool> Connector::TryReconnectAsync(CloseDescription description) {
    if (IsClosed()) co_return false;
    if (IsReconnecting()) co_return true;
    reconnection = Reconnection::Claimed;
    webSocketCts.Cancel();
    // No answer on the new socket may be taken for theirs.
    Fail(responseQueue, NimbraErrorCode::RequestFailedByNetworkIssue);
    PostHandler(&Connector::CloseHandler, description);
    while (reconnection == Reconnection::Claimed) co_await DelayReal(delay.reconnWait);
    co_return !IsClosed() && co_await ReconnectAsync(reconnectCache.connect);
}

// Afterwards the loops may go on with the new socket, or the connector is closed.
Task<bool> Connector::ReconnectAsync(TimeoutOption option) {
    const bool connected = option.retryCount != 0 && co_await MakeAttempts(option);
    if (IsClosed()) co_return false;
    if (connected) {
        webSocketCts = {};
        lastPingReceiveTime = Time::Real();
        reconnection = Reconnection::None;
    } else {
        Shut();
        FlushRPCRequestWithError(NimbraErrorCode::OperationAborted);
    }
    if (option.retryCount != 0)
        PostHandler(&Connector::ReconnectHandler,
                    connected ? NimbraErrorCode::Success : NimbraErrorCode::FailedConnect);
    co_return connected;
}

// The token of the last login comes first; each retry asks for a fresh one.
Task<bool> Connector::MakeAttempts(TimeoutOption option) {
    if (co_await ConnectToNimbraServerAsync(option.timeoutSec, reconnectCache.idToken)) co_return true;
    for (int left = option.retryCount; left > 0 && !IsClosed(); --left) {
        const bool reissued = co_await ReissueIdToken();
        if (IsClosed()) break;
        if (reissued) {
            if (co_await ConnectToNimbraServerAsync(option.timeoutSec, reconnectCache.idToken))
                co_return true;
        } else if (left > 1) {
            Korvin::Auth::AuthKLog::Warning("Failed to Reissue AuthToken, retrying...");
            const double end = Time::Real() + PauseAfterFailedReissue;
            co_await WaitUntil([&] { return IsClosed() || Time::Real() >= end; });
        }
    }
    co_return false;
}

Task<bool> Connector::ReissueIdToken() {
    auto limit = CancellationTokenSource::CreateLinked({activeCloseCts.Token()});
    limit.CancelAfter(ReissueLimit);
    try {
        const Korvin::Auth::ReissueAuthTokenOptions options{.MinRemainingExpiration =
                                                                TimeSpan::FromMinutes(5)};
        const auto result = co_await authAgent->ReissueAuthTokenAsync(options, limit.Token());
        if (result.Success()) reconnectCache.idToken = result.IdToken();
        co_return result.Success();
    } catch (const OperationCanceledException&) {
        co_return false;
    }
}

Task<bool> Connector::ConnectToNimbraServerAsync(int timeoutSec, std::string idToken) {
    if (!co_await ConnectWebSocketAsync(timeoutSec, reconnectCache.host, activeCloseCts.Token()))
        co_return false;
    try {
        if (co_await LogInDirectly(timeoutSec, std::move(idToken))) co_return true;
    } catch (const Exception& error) {
        if (!IsClosed()) logger->InternalWarn("The login of a re-connection failed. " + error.Message());
    }
    webSocket->CloseOutput();
    co_return false;
}

// Past the queues, since both loops are stopped.
Task<bool> Connector::LogInDirectly(int timeoutSec, std::string idToken) {
    const AccountContext context =
        MakeAccountContext(authAgent->GetAuthToken().AccountId(), std::move(idToken),
                           Korvin::Session::AuthSessionStorage::DefaultInstance());
    webSocket->Send(MessageCoding::Encode(MakeLoginEnvelope(context), compressThresholdByte));
    auto limit = CancellationTokenSource::CreateLinked({activeCloseCts.Token()});
    limit.CancelAfter(LimitOf(timeoutSec));
    while (true) {
        const WebSocketMessage message = co_await webSocket->ReceiveAsync(limit.Token());
        if (message.Type == WebSocketMessageType::Close) co_return false;
        KorWebSocketRpcResponse response = MessageCoding::Decode(message);
        if (response.type == KorWebSocketResponseType::RpcResponse)
            co_return ParseLoginAnswer(response.responseJson, context).response.errorCode ==
                NimbraErrorCode::Success;
        ReceiveSwitchCase(std::move(response));
    }
}

}  // namespace Nimbra::V2::Client

// The connector's traffic: sending with the keep-alive and the idle release, and receiving.

#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "packages/nimbra-client/net/connector.h"
#include "packages/nimbra-client/net/message_coding.h"

namespace Nimbra::V2::Client {
using namespace Engine;
using namespace Core;

namespace {

constexpr double PingInterval = 1;
// Added to the first idle and keep-alive limits of a connection.
constexpr double GracePeriod = 3;

}  // namespace

void Connector::StartWebSocketTask() {
    reconnection = Reconnection::None;
    lastPingSendTime = Time::Real();
    lastGameRequestTime = lastPingReceiveTime = Time::Real() + GracePeriod;
    sendTask = SendTask();
    recvTask = ReceiveTask();
}

Task<> Connector::RunLoop(Task<bool> (Connector::*turn)(), const char* errorLine) {
    try {
        do {
            co_await WaitIfReconnectingAsync();
        } while (!IsClosed() && co_await (this->*turn)());
    } catch (const std::exception&) {
        logger->InternalError(errorLine, {}, std::current_exception());
        // One loop alone is no connection.
        Shut();
        PostHandler(&Connector::CloseHandler, CloseDescription::SocketDisposed);
    }
}

Task<bool> Connector::SendTurn() {
    // A socket that has ended is left to the receive loop, which knows why.
    if (IsSocketOpen()) {
        const bool isAlive = PingPong();
        if (!SendQueued()) co_return co_await TryReconnectAsync(CloseDescription::NetworkError);
        if (!isAlive) co_return co_await TryReconnectAsync(CloseDescription::NoPingPong);
        if (IsIdle()) co_return co_await ReleaseUntilNeeded();
    }
    co_await DelayReal(delay.sendQueue);
    co_return true;
}

bool Connector::SendQueued() {
    try {
        for (; !rpcQueue.empty(); rpcQueue.pop_front()) {
            PendingRequest& request = rpcQueue.front();
            if (!request.IsPing()) lastGameRequestTime = Time::Real();
            webSocket->Send(MessageCoding::Encode(request.Envelope, compressThresholdByte));
            responseQueue.push_back(std::move(request));
        }
        return true;
    } catch (const Exception& error) {
        logger->InternalInfo("WebSocket Send::common and temporary error occurred. " + error.Message());
        FlushRPCRequestWithError(NimbraErrorCode::RequestFailedByNetworkIssue);
        return false;
    }
}

// Queues a ping when one is due, and tells whether the link counts as alive.
bool Connector::PingPong() {
    if (Time::Real() - lastPingSendTime > PingInterval) {
        lastPingSendTime = Time::Real();
        rpcQueue.push_back({{{AccountConstant::builtInRpcName, AccountConstant::pingRequestName}}});
    }
    return disablePingPong > 0 || Time::Real() - lastPingReceiveTime <= reconnectCache.connect.timeoutSec;
}

bool Connector::IsIdle() const {
    const int limit = reconnectCache.releaseConnection.timeoutSec;
    return releaseConnection && limit >= 1 && Time::Real() - lastGameRequestTime > limit;
}

Task<bool> Connector::ReleaseUntilNeeded() {
    released = true;
    reconnection = Reconnection::Claimed;
    webSocket->CloseOutput();
    PostHandler(&Connector::CloseHandler, CloseDescription::ConnectionReleased);

    // The receive loop ends with the server's answer to the close, or without it.
    webSocketCts.CancelAfter(reconnectCache.connect.timeoutSec);
    co_await WaitUntil([this] { return recvTask.IsDone(); });
    Fail(responseQueue, NimbraErrorCode::OperationAborted);

    const TimeoutOption option = reconnectCache.releaseConnection;
    if (option.retryCount != 0) co_await WaitUntil([this] { return IsClosed() || !rpcQueue.empty(); });
    if (IsClosed() || !co_await ReconnectAsync(option)) co_return false;

    released = false;
    recvTask = ReceiveTask();
    co_return true;
}

Task<bool> Connector::ReceiveTurn() {
    std::optional<std::string> closeDescription;
    try {
        WebSocketMessage message = co_await webSocket->ReceiveAsync(webSocketCts.Token());
        if (message.Type != WebSocketMessageType::Close) {
            ReceiveSwitchCase(MessageCoding::Decode(message));
            co_return true;
        }
        closeDescription = std::move(message.Data);
    } catch (const OperationCanceledException&) {
        // Whoever cancelled is in charge.
        co_return !released;
    } catch (const WebSocketException& error) {
        if (!released)
            logger->InternalInfo("WebSocket Receive::common and temporary error occurred. " +
                                 error.Message());
    } catch (const Exception&) {
        // Nobody can tell which request it answered, so the order of the answers is lost with it.
        logger->InternalError("recv task error.", {}, std::current_exception());
    }
    if (released) co_return false;
    if (closeDescription) co_return co_await HandleServerClose(*closeDescription);
    co_return co_await TryReconnectAsync(CloseDescription::NetworkError);
}

Task<bool> Connector::HandleServerClose(std::string descriptionText) {
    const auto description = ParseEnum<CloseDescription>(descriptionText);
    if (!description) {
        logger->InternalError("recv task error.", {{"closeDescription", descriptionText}});
        co_return co_await TryReconnectAsync(CloseDescription::NetworkError);
    }
    if (description == CloseDescription::NoPingPong || description == CloseDescription::ServerRevisionChanged)
        co_return co_await TryReconnectAsync(*description);
    Shut();
    PostHandler(&Connector::CloseHandler, *description);
    co_return false;
}

void Connector::ReceiveSwitchCase(KorWebSocketRpcResponse response) {
    using enum KorWebSocketResponseType;
    if (response.type == Notify)
        PostHandler(&Connector::NotificationHandler, std::move(response.responseJson));
    if (response.type == Pong) lastPingReceiveTime = Time::Real();
    if (response.type != Pong && response.type != RpcResponse) return;

    // A pong is for the oldest ping and an answer for the oldest request. One too many is dropped.
    const auto oldest = std::ranges::find(responseQueue, response.type == Pong, &PendingRequest::IsPing);
    if (oldest == responseQueue.end()) return;
    oldest->Answer.TrySetResult(std::move(response.responseJson));
    responseQueue.erase(oldest);
}

}  // namespace Nimbra::V2::Client

/*
 * Runs one realtime WebSocket connection: it connects, logs in, carries requests as JSON text and
 * reports changes to the game's callbacks. InitializeAsync ends the loops of an earlier
 * connection, takes over the options, connects and starts the socket task. RequestLogin and
 * RequestJsonAsync then put their requests in rpcQueue and wait there for an answer or a timeout.
 * These methods take no lock, so after an await the state may have changed, and those that go on
 * using the connector hold a shared pointer to it.
 */
#include "packages/nimbra-client/net/connector.h"

#include "engine/core/format.h"
#include "engine/core/program.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"

namespace Nimbra::V2::Client {
using namespace Engine;
using namespace Core;

namespace {

constexpr const char* WebsocketConnectionRoute = "/websocket/connect";
constexpr int LowestCompressThreshold = 50;

std::string ErrorAnswer(NimbraErrorCode code) {
    return ToJsonText(BaseResponse{code});
}

// A connect timeout of 3 seconds is the shortest accepted. For the release timeout 0 passes, 1 to
// 4 and negative values throw, and 5 is the shortest other value.
void ValidateTimeouts(const LoginOption& option) {
    if (option.connect.timeoutSec < 3)
        throw ArgumentException("Too short connect timeout. Ping-pong interval is 1 second.", "timeoutSec");
    if (const int idle = option.releaseConnection.timeoutSec; idle != 0 && idle <= 4)
        throw ArgumentException(
            "Too short release connection timeout causes performance slow down and bad user experience.",
            "timeoutSec");
}

// The callback may close or destroy the connector, so this holds its own copies.
template <class... Args>
Task<> Call(std::function<Task<>(Args...)> callback, LoggerPtr logger, const char* failure, Args... args) {
    try {
        // An unset callback is skipped. One that throws is logged and goes no further, so a
        // mistake in the game's handler does not end the code that called it.
        if (callback) co_await callback(std::move(args)...);
    } catch (const std::exception&) {
        logger->InternalError(failure, {}, std::current_exception());
    }
}

}  // namespace

// The idToken in the cache is left out on purpose, since this context goes with the logger's
// events. Keep it out when adding fields.
Json Connector::ReconnectCache::AsLogContext() const {
    return {{"host", host},
            {"country", country},
            {"connect", ToJson(connect)},
            {"releaseConnection", ToJson(releaseConnection)},
            {"userData", ToJson(userData)},
            {"appVersion", appVersion ? Json(appVersion->ToString()) : Json()},
            {"appVersionState", ToJson(appVersionState)}};
}

Task<NimbraErrorCode> Connector::InitializeAsync(LoggerPtr baseLogger, LoginOption loginOption) {
    if (IsSocketOpen()) co_return NimbraErrorCode::AlreadyConnected;
    // Checked before anything is stopped, so a bad option leaves a released or reconnecting
    // connection as it was.
    ValidateTimeouts(loginOption);
    const auto self = shared_from_this();
    // A connection that is released or being regained still has its loops.
    co_await StopLoops();
    // Another call may have begun to connect meanwhile.
    Shut();

    TakeOptions(loginOption);
    logger = baseLogger->CreateChild("Connector", reconnectCache.AsLogContext());
    // Shut has cancelled the old source, and a cancelled one stays so; its token would end the new
    // attempt at once.
    activeCloseCts = {};
    closedByClient = false;
    if (!co_await ConnectWebSocketAsync(reconnectCache.connect.timeoutSec, reconnectCache.host,
                                        activeCloseCts.Token()))
        co_return NimbraErrorCode::FailedConnect;

    // Requests left from before this connection are ended before the loops start, so that they are
    // not sent ahead of the login.
    FlushRPCRequestWithError(NimbraErrorCode::OperationAborted);
    webSocketCts = {};
    StartWebSocketTask();
    co_return NimbraErrorCode::Success;
}

// The whole cache is replaced, which also clears the idToken of an earlier login until
// RequestLogin sets it again. Without a version state in the option, the one in
// LoginOption::CurrentAppVersion is used.
void Connector::TakeOptions(const LoginOption& option) {
    reconnectCache = {
        .host = option.host,
        .country = option.country,
        .connect = option.connect,
        .releaseConnection = option.releaseConnection,
        .userData = option.userData,
        .appVersion = option.AppVersion,
        .appVersionState = option.AppVersionState ? option.AppVersionState : LoginOption::CurrentAppVersion};
    callback = option.callback;
    // A positive threshold is raised to at least 50: 10 becomes 50 and 200 stays 200. Zero and
    // negative values are kept as they are.
    compressThresholdByte = option.compressThresholdByte > 0
                                ? std::max(option.compressThresholdByte, LowestCompressThreshold)
                                : option.compressThresholdByte;
}

Task<bool> Connector::ConnectWebSocketAsync(int timeoutSec, std::string host, CancellationToken token) {
    if (IsSocketOpen()) {
        logger->InternalWarn("WebSocket closing...");
        webSocket->CloseOutput();
    }
    webSocket = std::make_unique<WebSocket>();
    // The attempt ends at the caller's cancellation or at the time limit, whichever comes first.
    // Both arrive as the same exception.
    auto limit = CancellationTokenSource::CreateLinked({token});
    limit.CancelAfter(LimitOf(timeoutSec));
    try {
        co_await webSocket->ConnectAsync(Uri::ParseAbsolute(host).Resolve(WebsocketConnectionRoute),
                                         limit.Token());
        co_return true;
    } catch (const OperationCanceledException& error) {
        // The caller's own token tells the two apart: if it is cancelled, the close was asked for
        // and is not logged as an error. The result is false either way.
        if (!token.IsCancellationRequested()) logger->InternalError("Connect timed out. " + error.Message());
    } catch (const Exception& error) {
        logger->InternalError("WebSocket connect failed. " + error.Message());
    }
    co_return false;
}

Task<> Connector::CloseAsync() {
    const auto self = shared_from_this();
    // Set before the loops are stopped, so that CloseHandler already finds it and does not report
    // the client's own close through onDisconnect.
    closedByClient = true;
    rpcQueue.clear();
    co_await StopLoops();
}

// Ends the connection without waiting. It may be called again when nothing is open, as
// InitializeAsync does. Requests in responseQueue are answered with OperationAborted, since their
// answers can no longer arrive.
void Connector::Shut() {
    released = false;
    reconnection = Reconnection::None;
    if (webSocket) webSocket->CloseOutput();
    activeCloseCts.Cancel();
    webSocketCts.Cancel();
    Fail(responseQueue, NimbraErrorCode::OperationAborted);
}

Task<> Connector::StopLoops() {
    // This is not a coroutine, so the connection is shut during the call itself and only the wait
    // is left to the returned task. The wait uses this object, so the caller must keep it alive.
    Shut();
    // A new connection that has begun meanwhile is not waited for.
    return WaitUntil([this] { return !IsClosed() || (sendTask.IsDone() && recvTask.IsDone()); });
}

KorWebSocketRpcRequest Connector::MakeLoginEnvelope(const AccountContext& context) const {
    const ReconnectCache& cache = reconnectCache;
    LoginRequest request{.context = context, .userData = cache.userData};
    ClientEnvironment& environment = request.clientEnv;
    environment.SetOsType(ClientEnvironment::GetPlatformType());
    // A version from the login option goes first, and the program's own version is the fallback.
    environment.appVersion = cache.appVersion ? cache.appVersion->ToString() : std::string(ProgramVersion());
    environment.country = cache.country;
    environment.resourceVersions =
        cache.appVersionState ? std::optional(cache.appVersionState->Resources) : std::nullopt;
    return {{AccountConstant::accountRpcName, AccountConstant::loginMethodName}, ToJsonText(request)};
}

// A failed request is answered with a bare error code, which must not read as a result without an error.
AccountResult Connector::ParseLoginAnswer(const std::string& json, const AccountContext& context) {
    const Json answer = ParseJson(json);
    const NimbraErrorCode bareCode = FromJson<BaseResponse>(answer).errorCode;
    // The member is looked for in the raw JSON, because a parsed result would not show that it was
    // missing.
    if (JsonPlace{answer}.Member("response")) return FromJson<AccountResult>(answer);
    // A bare Success becomes LoginFailed, while any other bare code is passed on. The context that
    // was sent goes back with it.
    return {{bareCode == NimbraErrorCode::Success ? NimbraErrorCode::LoginFailed : bareCode}, context};
}

Task<AccountResult> Connector::RequestLogin(AccountContext context) {
    // Unlike other requests, a login needs an open socket; a released connection is not enough.
    if (!IsSocketOpen()) co_return AccountResult{{NimbraErrorCode::NotConnected}, context};
    reconnectCache.idToken = context.credentials;
    co_return ParseLoginAnswer(co_await QueueAndWait(MakeLoginEnvelope(context)), context);
}

Task<std::string> Connector::RequestJsonAsync(RpcMethodInformation info, std::string requestJson) {
    // While the connection is released the request is still queued, since a queued request is what
    // brings the connection back.
    if (!IsSocketOpen() && !released) co_return ErrorAnswer(NimbraErrorCode::NotConnected);
    co_return co_await QueueAndWait({std::move(info), std::move(requestJson)});
}

// The answer is looked for once a frame, so that the caller never goes on inside one of the loops.
Task<std::string> Connector::QueueAndWait(KorWebSocketRpcRequest envelope) {
    const auto self = shared_from_this();
    const CompletionSource<std::string> answer;
    rpcQueue.push_back({std::move(envelope), answer});
    // The connect timeout also limits each request, counted from queuing: with 5 seconds, a
    // request queued at 100 gives up at 105. Time spent on regaining a released connection counts
    // too.
    const double deadline = Time::Real() + reconnectCache.connect.timeoutSec;
    co_await WaitUntil([&] { return answer.IsCompleted() || Time::Real() >= deadline; });
    // If an answer has already come, this changes nothing. Otherwise the timeout becomes the
    // result, and an answer that comes later is ignored.
    answer.TrySetResult(ErrorAnswer(NimbraErrorCode::ResponseTimeout));
    co_return co_await answer.Wait();
}

void Connector::Fail(RequestQueue& requests, NimbraErrorCode code) {
    // The queue is emptied before the first answer is given, so a request added in response is
    // neither failed nor in the way of the loop.
    for (const PendingRequest& request : std::exchange(requests, {}))
        request.Answer.TrySetResult(ErrorAnswer(code));
}

void Connector::CheckPingPong(bool enable) {
    // The time without checks must not count as silence from the server.
    if (enable) lastPingReceiveTime = Time::Real();
    // Calls are counted, so they nest: two calls with false give 2, and one with true leaves 1. An
    // extra call with true stays at 0 and does not cancel a later false.
    disablePingPong = std::max(0, disablePingPong + (enable ? -1 : 1));
    if (logger)
        logger->InternalInfo(
            Format(enable ? "decremented disablePingPong: {0}" : "incremented disablePingPong: {0}",
                   disablePingPong));
}

void Connector::ReleaseConnection(bool enable) {
    if (enable) lastGameRequestTime = Time::Real();
    releaseConnection = enable;
}

void Connector::SetDelay_Test(TimeSpan reconnWait, TimeSpan sendQueue, TimeSpan, TimeSpan) {
    delay = {reconnWait.TotalSeconds(), sendQueue.TotalSeconds()};
}

Task<> Connector::NotificationHandler(std::string text) {
    return Call(callback.onNotify, logger, "onNotify failed!", std::move(text));
}

Task<> Connector::CloseHandler(CloseDescription description) {
    // A request made since a release is what wakes the connection.
    if (description != CloseDescription::ConnectionReleased)
        FlushRPCRequestWithError(NimbraErrorCode::OperationAborted);
    // The pending requests are dealt with above in any case; only the game's callback is skipped
    // when the client closed the connection itself.
    if (closedByClient) return {};
    return Call(callback.onDisconnect, logger, "onDisconnect failed!", description,
                WillReconnect(description));
}

Task<> Connector::ReconnectHandler(NimbraErrorCode code) {
    // After a failed reconnection nothing will send the waiting requests, so they are ended here.
    // After a success they stay queued.
    if (code != NimbraErrorCode::Success) FlushRPCRequestWithError(NimbraErrorCode::OperationAborted);
    return Call(callback.onReconnect, logger, "onReconnect failed!", code);
}

// Tells the game whether to expect a reconnection. A release has its own retry count: with
// connect.retryCount 0 and releaseConnection.retryCount 2, a NetworkError gives false and
// ConnectionReleased gives true. Descriptions without a case give false.
bool Connector::WillReconnect(CloseDescription description) const {
    switch (description) {
        case CloseDescription::NetworkError:
        case CloseDescription::NoPingPong:
        case CloseDescription::ServerRevisionChanged: return reconnectCache.connect.retryCount > 0;
        case CloseDescription::ConnectionReleased: return reconnectCache.releaseConnection.retryCount > 0;
        default: return false;
    }
}

}  // namespace Nimbra::V2::Client

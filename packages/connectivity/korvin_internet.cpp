#include "packages/connectivity/korvin_internet.h"

#include "engine/net/reachability.h"
#include "engine/net/services_address.h"
#include "engine/net/web_request.h"
#include "engine/scene/frame_loop.h"
#include "packages/logging/package_log.h"
#include "packages/settings-assets/zombie_object.h"

namespace Korvin::Scripting::InternetConnectivity {

using namespace Engine;

namespace {

struct KorvinInternetSettings : ZombieObject<KorvinInternetSettings> {
    std::string DefaultCheckingIP;
};
BOOST_DESCRIBE_STRUCT(KorvinInternetSettings, (), (DefaultCheckingIP))

WebRequest Ping(int timeoutMilliSeconds, const std::string& ip) {
    if (timeoutMilliSeconds <= 0) timeoutMilliSeconds = IKorvinInternet::DefaultTimeoutMilliSeconds;
    return {.Url = ServicesAddress::Expand(ip.empty() ? KorvinInternetSettings::Required().DefaultCheckingIP
                                                      : ip),
            .Limits = {.TotalSeconds = timeoutMilliSeconds / 1000.0}};
}

void ExecuteCallbacks(const std::function<void()>& raise) {
    try {
        raise();
    } catch (const std::exception& error) {
        KLog::Error(DescribeError(error));
    }
}

}  // namespace

KorvinInternet& KorvinInternet::StaticShared() {
    // Never destroyed: its loop is one of the application's tasks, which end first.
    static auto* const shared = new KorvinInternet;
    // What it knows of the connection lasts for the application's run: the next run checks afresh.
    static const Subscription forgetting = FrameLoop::Stopped().Subscribe([] { shared->connected = true; });
    return *shared;
}

bool KorvinInternet::CheckIsDisconnected() {
    if (Reachability::IsReachable()) return false;
    SetConnectivity(false);
    return true;
}

Task<bool> KorvinInternet::CheckConnectivityAsync(int timeoutMilliSeconds, std::string ip,
                                                  CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (CheckIsDisconnected()) co_return false;
    if (checkInFlight) co_return co_await checkInFlight->Wait(token);

    const WebRequest ping = Ping(timeoutMilliSeconds, ip);
    const CompletionSource<bool> check = checkInFlight.emplace();
    // However this task ends, nobody is left waiting for it.
    const Subscription ending([this, check] {
        if (checkInFlight == check) checkInFlight.reset();
        check.TrySetCanceled();
    });
    const bool answered = (co_await SendWebRequest(ping, token)).Status != 0;
    checkInFlight.reset();
    SetConnectivity(answered);
    check.TrySetResult(answered);
    co_return answered;
}

bool KorvinInternet::CheckConnectivity(int timeoutMilliSeconds, const std::string& ip) {
    if (CheckIsDisconnected()) return false;
    const WebResponse response = SendWebRequestAndWait(Ping(timeoutMilliSeconds, ip));
    if (!response.TimedOut) SetConnectivity(response.Status != 0);
    return response.Status != 0;
}

void KorvinInternet::SetConnectivity(bool value) {
    if (std::exchange(connected, value) == value) return;
    ExecuteCallbacks([&] { OnConnectivityChanged.Raise(value); });
    ExecuteCallbacks([&] { (value ? OnConnected : OnDisconnected).Raise(); });
}

}  // namespace Korvin::Scripting::InternetConnectivity

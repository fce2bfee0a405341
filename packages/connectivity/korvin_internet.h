// Tells whether the device is online, and announces each change. It counts as online until a check says
// otherwise. The ping is a request to the services, and any answer will do. Main thread only.
#pragma once

#include <optional>

#include "engine/core/completion_source.h"
#include "engine/core/event.h"
#include "packages/connectivity/korvin_internet_checking_loop.h"

namespace Korvin::Scripting::InternetConnectivity {

class KorvinInternet final : public IKorvinInternet {
public:
    static KorvinInternet& StaticShared();

    // The first is raised first. A handler's exception is logged.
    Engine::Event<bool> OnConnectivityChanged;
    Engine::Event<> OnConnected, OnDisconnected;

    bool CachedConnectivity() const { return connected; }

    void StartCheckingLoop(int checkingInterval = DefaultCheckingInterval, std::string ip = {}) {
        loop.StartChecking(checkingInterval, std::move(ip));
    }
    void StopCheckingLoop() { loop.StopChecking(); }
    bool IsCheckingLoopRunning() const { return loop.IsRunning(); }

    bool CheckIsDisconnected() override;
    // Callers that arrive during a check share its outcome, a cancellation included.
    Engine::Task<bool> CheckConnectivityAsync(int timeoutMilliSeconds = DefaultTimeoutMilliSeconds,
                                              std::string ip = {},
                                              Engine::CancellationToken token = {}) override;
    // Holds up the thread. Running out of time answers false, but leaves the cached state alone.
    bool CheckConnectivity(int timeoutMilliSeconds = DefaultTimeoutMilliSeconds, const std::string& ip = {});

private:
    void SetConnectivity(bool value);

    bool connected = true;
    std::optional<Engine::CompletionSource<bool>> checkInFlight;
    KorvinInternetCheckingLoop loop{*this};
};

}  // namespace Korvin::Scripting::InternetConnectivity

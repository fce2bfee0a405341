// Watches the reachability every frame, and has the watcher send a ping at an interval. The watcher owns it.
#pragma once

#include <string>

#include "engine/core/cancellation.h"
#include "engine/core/task_scope.h"

namespace Korvin::Scripting::InternetConnectivity {

class IKorvinInternet {
public:
    static constexpr int DefaultTimeoutMilliSeconds = 4000, DefaultCheckingInterval = 4000;

    // True when the device has no network at all, which also counts as a failed check.
    virtual bool CheckIsDisconnected() = 0;
    // `ip` is the address to probe; empty for the one in the settings.
    virtual Engine::Task<bool> CheckConnectivityAsync(int timeoutMilliSeconds = DefaultTimeoutMilliSeconds,
                                                      std::string ip = {},
                                                      Engine::CancellationToken token = {}) = 0;

protected:
    ~IKorvinInternet() = default;
};

class KorvinInternetCheckingLoop {
public:
    explicit KorvinInternetCheckingLoop(IKorvinInternet& internet) : internet(internet) {}
    ~KorvinInternetCheckingLoop() { StopChecking(); }

    // Takes the place of a running loop, and checks at once.
    void StartChecking(int checkingInterval, std::string ip);
    void StopChecking();
    bool IsRunning() const { return Engine::ApplicationTasks().IsRunning(loop); }

private:
    Engine::Task<> CheckLoop(double intervalSeconds, std::string ip);
    // False when the check was cancelled under it.
    Engine::Task<bool> Check(std::string ip);

    IKorvinInternet& internet;
    Engine::TaskId loop{};
};

}  // namespace Korvin::Scripting::InternetConnectivity

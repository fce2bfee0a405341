#include "packages/connectivity/korvin_internet_checking_loop.h"

#include <limits>

#include "engine/core/errors.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace Korvin::Scripting::InternetConnectivity {

using namespace Engine;

void KorvinInternetCheckingLoop::StartChecking(int checkingInterval, std::string ip) {
    if (checkingInterval <= 0) checkingInterval = IKorvinInternet::DefaultCheckingInterval;
    StopChecking();
    loop = ApplicationTasks().Start(CheckLoop(checkingInterval / 1000.0, std::move(ip)));
}

void KorvinInternetCheckingLoop::StopChecking() {
    ApplicationTasks().Stop(std::exchange(loop, {}));
}

// The first interval counts from the end of the first check, the later ones from the start of each check.
Task<> KorvinInternetCheckingLoop::CheckLoop(double intervalSeconds, std::string ip) {
    constexpr double Never = -std::numeric_limits<double>::infinity();
    double lastCheck = co_await Check(ip) ? Engine::Time::Real() : Never;
    for (;; co_await NextFrame()) {
        if (internet.CheckIsDisconnected() || Engine::Time::Real() - lastCheck < intervalSeconds) continue;
        lastCheck = Engine::Time::Real();
        if (!co_await Check(ip)) lastCheck = Never;
    }
}

Task<bool> KorvinInternetCheckingLoop::Check(std::string ip) {
    try {
        co_await internet.CheckConnectivityAsync(IKorvinInternet::DefaultTimeoutMilliSeconds, ip);
        co_return true;
    } catch (const OperationCanceledException&) {
        // The check that it joined was someone else's, who gave up on it: the next tick checks again.
        co_return false;
    }
}

}  // namespace Korvin::Scripting::InternetConnectivity

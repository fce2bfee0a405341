#include "packages/connectivity/korvin_internet_checking_loop.h"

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

Task<> KorvinInternetCheckingLoop::CheckLoop(double intervalSeconds, std::string ip) {
    for (double due = Engine::Time::Real();; co_await NextFrame()) {
        if (internet.CheckIsDisconnected() || Engine::Time::Real() < due) continue;
        due = Engine::Time::Real() + intervalSeconds;
        try {
            co_await internet.CheckConnectivityAsync(IKorvinInternet::DefaultTimeoutMilliSeconds, ip);
        } catch (const OperationCanceledException&) {
            // The check that it joined was someone else's, who gave up on it.
            due = Engine::Time::Real();
        }
    }
}

}  // namespace Korvin::Scripting::InternetConnectivity

#include "packages/event-logging/adapters.h"

#include "packages/connectivity/korvin_internet.h"
#include "packages/time/korvin_time.h"

namespace Korvin::Analytics::EventLogging {

using Scripting::InternetConnectivity::KorvinInternet;

Engine::DateTime ServerTimeProvider::UtcNow() const {
    return Time::KorvinTime::Utc();
}

bool ServerTimeProvider::IsServerTime() const {
    return Time::KorvinTime::IsServerTime();
}

InternetConnectivity::InternetConnectivity() {
    KorvinInternet::StaticShared().StartCheckingLoop();
}

bool InternetConnectivity::IsConnected() const {
    return KorvinInternet::StaticShared().CachedConnectivity();
}

Engine::Event<>& InternetConnectivity::ConnectedEvent() {
    return KorvinInternet::StaticShared().OnConnected;
}

}  // namespace Korvin::Analytics::EventLogging

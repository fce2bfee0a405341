/*
 * Relays the shared connectivity watcher's two signals through events of the game's own, and
 * passes the queries and loop controls straight to that watcher.
 */
#include "game/startup/internet_manager.h"

#include <utility>

#include "packages/connectivity/korvin_internet.h"

namespace Brackmoor::Game::InternetManager {
namespace {

using Korvin::Scripting::InternetConnectivity::KorvinInternet;

constexpr int CheckingIntervalMilliseconds = 4000;
bool isInit = false;

}  // namespace

Event<>& OnConnectedEvent() {
    static Event<> event;
    return event;
}

Event<>& OnDisconnectedEvent() {
    static Event<> event;
    return event;
}

void Init() {
    // The exchange sets the flag and hands back its old value, so when the title's Start runs
    // again the handlers are not added twice, which would raise each event double.
    if (std::exchange(isInit, true)) return;
    KorvinInternet::StaticShared().OnConnected.Add([] { OnConnectedEvent().Raise(); });
    KorvinInternet::StaticShared().OnDisconnected.Add([] { OnDisconnectedEvent().Raise(); });
    StartCheckingLoop();
}

bool IsConnectedInternet() {
    return KorvinInternet::StaticShared().CachedConnectivity();
}

void StartCheckingLoop() {
    KorvinInternet::StaticShared().StartCheckingLoop(CheckingIntervalMilliseconds);
}

void StopCheckingLoop() {
    KorvinInternet::StaticShared().StopCheckingLoop();
}

}  // namespace Brackmoor::Game::InternetManager

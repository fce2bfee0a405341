// The game's view of the connectivity watcher.
#pragma once

#include "engine/core/event.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game::InternetManager {

Event<>& OnConnectedEvent();
Event<>& OnDisconnectedEvent();

// Starts watching. Only the first call has an effect.
void Init();
// As of the last check.
bool IsConnectedInternet();
void StartCheckingLoop();
void StopCheckingLoop();

}  // namespace Brackmoor::Game::InternetManager

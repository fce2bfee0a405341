// The way back to the lobby, as a player would take it: closing what is in front, leaving a play.
#pragma once

#include <string>

#include "tests/drive/driver.h"

namespace Drive {

// The lobby shows with nothing in front of it, at rest, and a touch reaches it.
bool AtLobby();

// Where the run stands, in a word or two: "lobby", "play", "popup SimplePopup", ...
std::string Whereabouts();

// Taps its way back within a bounded time, and fails where it cannot. It stops early when the game quits.
void ReachLobby(Driver& driver);

}  // namespace Drive

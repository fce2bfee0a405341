// The real game on a headless host, launched once for the whole run with a returning player. The game can be
// launched only once in a process, so the benchmarks that need it share this one, and the program's main
// ends it. Benchmarks run in the order of their files, so those that play offline (battle, play) come
// before the ones that launch it (startup, stutter).
#pragma once

#include <filesystem>
#include <functional>

#include "engine/host/headless_host.h"

namespace Bench {

// Launches the game on the first call, and plays a new player's first start, then comes back to the lobby.
Engine::HeadlessHost& LaunchedGame();
void EndLaunchedGame();
// Leaves in `folder` the device of a player who is past the download and the lessons, with its own services'
// data, for the game in a window to start on. Instead of the benchmarks: the game launches once in a process.
void MakeReturningPlayer(const std::filesystem::path& folder);

double SecondsOf(const std::function<void()>& work);
// Runs frames until the condition holds, and answers the seconds that it would take in a window, where no
// frame is shorter than a sixtieth.
double RunUntil(const std::function<bool()>& condition);

bool IsLobbyUsable();

}  // namespace Bench

// The game scene without the title, the services or an account: for tests, benchmarks and balancing.
#pragma once

#include "engine/core/task.h"

namespace Autoplay {

// Loads the shipped tables and texts, and a new player who lives in memory.
Engine::Task<> LoadOfflineGame();

// Books the tutorial's stages as cleared, and every tile and item as met, so that a play opens no popup.
void SkipIntroductions();

// For a player and tables that are loaded already: opens the game scene, and ends when it has started.
Engine::Task<> OpenGameScene();

// Leaves whatever the game scene is doing for a play of the stage. Ends when the first piece may be placed.
Engine::Task<> StartStage(int stage);

}  // namespace Autoplay

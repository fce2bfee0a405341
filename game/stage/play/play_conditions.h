// What both the lobby and the result ask before they let the player go on.
#pragma once

#include "game/data/player/game_data.h"

namespace Brackmoor::Game {

// Whether there is stamina for a play. When there is none, the offer of more opens.
bool CheckStaminaOrOffer();

// The player's win-streak event while it runs, or else null.
Data::EventData* RunningWinStreakEvent();

}  // namespace Brackmoor::Game

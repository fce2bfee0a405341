// The scene in which the game is played: the lobby, the four stages behind it, and the battle screen.
#pragma once

namespace Brackmoor::Game {

// The scene, with the templates and popups of the battle and the stage flow.
void RegisterGameScene();

}  // namespace Brackmoor::Game

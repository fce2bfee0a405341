// Where the programs hand over to the game.
#pragma once

#include <string>

namespace App {

// Registers the game's scenes and asks for the first.
void StartGame(const std::string& servicesUrl);

}  // namespace App

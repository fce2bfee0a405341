// Enters the game's templates and scenes into the resource index. Start-up and the tests call it once.
#pragma once

namespace Brackmoor::Game {

void RegisterGameTemplates();

}  // namespace Brackmoor::Game

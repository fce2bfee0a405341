// What happens once in a process, before its first frame.
#pragma once

namespace Brackmoor::Game {

// Runs the packages' start-up hooks, registers every template and scene, and asks for the title. The data
// folder and the services' address must be set.
void Launch();

}  // namespace Brackmoor::Game

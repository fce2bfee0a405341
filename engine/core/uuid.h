#pragma once

#include <string>

namespace Engine {

// A random UUID in lower case, with hyphens. It comes from the system, so the game's seed does not fix it.
std::string NewUuid();

}  // namespace Engine

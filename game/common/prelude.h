// Lets the game name the engine's types without their namespace.
#pragma once

namespace Engine {}

namespace Brackmoor {
using namespace Engine;
}

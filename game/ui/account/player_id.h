// The strip that shows the account's id beside a button that copies it.
#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

// A well across the top of its parent, at that distance from it. It answers the text for the id.
Text& AddPlayerId(Node& parent, float top, std::string textName, std::string buttonName);

}  // namespace Brackmoor::Game

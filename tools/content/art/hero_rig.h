// Poses a hero: the common body and head, with the hero's hat, tool and colours.
#pragma once

#include "tools/content/art/character.h"

namespace Content {

void PoseHero(const Character& hero);

}  // namespace Content

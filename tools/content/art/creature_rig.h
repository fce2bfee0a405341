// Poses a creature: one body with a face, which moves by squashing, hopping and rocking.
#pragma once

#include "tools/content/art/character.h"

namespace Content {

void PoseMonster(const Character& monster);
void PoseBeast(const Character& beast);

}  // namespace Content

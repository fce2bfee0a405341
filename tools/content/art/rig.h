// The character rigs. A character is drawn once, from the front and in parts; its frames in all four facings,
// its card, its statue and its portrait are made by arranging those parts.
#pragma once

#include "tools/content/art/svg_file.h"

namespace Content {

// The sprites of every character in the folder. Also adds each one's plain pose to the shared drawings, for
// pictures that show it: "hero_1001", "hero_1001_cheer", "creature_mon_01".
Atlases PoseCharacters(const fs::path& folder, Drawings& shared);

}  // namespace Content

// Draws sprites and packs them into atlases: <Atlas>.json, which says where each sprite is, and its pages.
#pragma once

#include "tools/content/bake_cache.h"

namespace Content {

void BakeAtlases(const fs::path& art, const fs::path& out, const BakeCache& cache);

}  // namespace Content

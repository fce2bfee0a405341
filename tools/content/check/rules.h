// The rules of the content check, by topic. Each reports through the catalogue.
#pragma once

#include "tools/content/check/catalogue.h"

namespace Content {

void CheckTexts(const Catalogue& all);
void CheckTiles(const Catalogue& all);
// Also their maps, the tutorial and the cameras.
void CheckStages(const Catalogue& all);
// Also their actions and the shapes of their pieces.
void CheckUnits(const Catalogue& all);
void CheckTemplates(const Catalogue& all);
void CheckEconomy(const Catalogue& all);
void CheckCode(const Catalogue& all, const fs::path& code);

}  // namespace Content

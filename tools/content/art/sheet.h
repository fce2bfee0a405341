// A sheet is an SVG file in an atlas's folder. Each of its <symbol> elements is a sprite, a flip-book or a
// set of joined tiles; docs/content.md lists the attributes.
#pragma once

#include "tools/content/art/svg_file.h"

namespace Content {

std::vector<Sprite> ReadSheet(const fs::path& path, const Drawings& shared);

// The drawings of the SVG files at the top of the art folder, which every sheet may use.
Drawings ReadSharedDrawings(const fs::path& art);

// Every sprite of the sheets and the rigs below the art folder. Nothing is drawn yet.
Atlases ReadArt(const fs::path& art);

}  // namespace Content

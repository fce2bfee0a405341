// The program's icons for the desktop. Each SVG file of the folder is one icon, named by the file, and each
// of its symbols draws it at the sizes that its data-sizes lists, so that the smallest sizes can have a
// drawing of their own. The icons go into an icon theme's layout: <size>x<size>/apps/<name>.png for every
// size a desktop asks for, and scalable/apps/<name>.svg, a document that stands alone, from the drawing of
// the largest size.
#pragma once

#include <array>

#include "tools/content/sources.h"

namespace Content {

inline constexpr std::array IconSizes{16, 24, 32, 48, 64, 128, 256, 512};

void BakeIcons(const fs::path& sources, const fs::path& art, const fs::path& theme);

}  // namespace Content

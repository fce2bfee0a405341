// The maps, which content/tables/maps.txt draws with one character for each cell.
#pragma once

#include "tools/content/sources.h"

namespace Content {

struct TileMap {
    int Id = 0;
    std::string Place;
    // Tile ids by y and then x, the border ring included. Row 0 is the bottom one.
    std::vector<std::vector<int>> Rows;
};

std::vector<TileMap> ReadMaps(const fs::path& file);

// The content of Map.csv.
std::string MapTable(const std::vector<TileMap>& maps);

}  // namespace Content

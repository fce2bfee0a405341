/*
 * Parses the drawn maps and writes them out as one table with a line for each map row. ReadMaps
 * resolves characters to tile ids while reading, so MapTable deals with numbers alone. Both rely
 * on the same greatest width, Columns.
 */
#include "tools/content/tables/maps.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/strings.h"

namespace Content {
namespace {

constexpr size_t Columns = 21;
// Fills the columns to the right of a map narrower than the table.
constexpr int NoTile = -99;

int IdIn(const std::string& word, const SourceLine& line) {
    const auto id = Engine::ParseInteger(word);
    if (!id) Reject(line.Place, word + " is not an id");
    return static_cast<int>(*id);
}

std::vector<int> RowOf(const SourceLine& line, const std::map<char, int>& tiles) {
    if (line.Text.size() > Columns)
        Reject(line.Place, fmt::format("a map is at most {} cells wide", Columns));
    std::vector<int> row;
    for (const char cell : line.Text) {
        // Checked first, because at() would throw without telling the place.
        if (!tiles.contains(cell)) Reject(line.Place, fmt::format("no tile is written as '{}'", cell));
        row.push_back(tiles.at(cell));
    }
    return row;
}

}  // namespace

std::vector<TileMap> ReadMaps(const fs::path& file) {
    std::vector<TileMap> maps;
    // Shared by all maps of the file. A tile must be defined above the rows that use it, and a
    // later definition of the same character applies from there on.
    std::map<char, int> tiles;
    for (const SourceLine& line : ReadLines(file)) {
        const auto words = Words(line.Text);
        if (words.size() == 3 && words[0] == "tile" && words[1].size() == 1) {
            tiles[words[1][0]] = IdIn(words[2], line);
        } else if (words.size() == 2 && words[0] == "map") {
            maps.push_back({IdIn(words[1], line), line.Place, {}});
        } else if (maps.empty()) {
            Reject(line.Place, "expected \"tile C ID\" or \"map ID\"");
        } else {
            auto& rows = maps.back().Rows;
            // Maps are drawn from the top down, so each new line goes to the front: "AB" above
            // "CD" gives CD as row 0 and AB as row 1.
            rows.insert(rows.begin(), RowOf(line, tiles));
            // The back is the first line drawn; for that line itself, front and back are the same
            // row.
            if (rows.front().size() != rows.back().size())
                Reject(line.Place, "the row is not as wide as the first");
        }
    }
    return maps;
}

std::string MapTable(const std::vector<TileMap>& maps) {
    std::string names = "Id,StringId,MapId,GridY";
    std::string types = "int,string,int,int";
    for (size_t x = 0; x < Columns; ++x) {
        names += fmt::format(",X{:02}", x);
        types += ",int";
    }
    std::string table = names + '\n' + types + '\n';
    // Runs on across maps, while y starts again at 0 in each.
    int id = 0;
    for (const TileMap& map : maps) {
        for (size_t y = 0; y < map.Rows.size(); ++y) {
            std::vector<int> cells = map.Rows[y];
            // Only ever grows the row, since RowOf limits its width: 3 cells are followed by 18 of
            // NoTile.
            cells.resize(Columns, NoTile);
            table += fmt::format("{0},Map_{1}_{2},{1},{2},{3}\n", ++id, map.Id, y, fmt::join(cells, ","));
        }
    }
    return table;
}

}  // namespace Content

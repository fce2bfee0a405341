/*
 * Turns a grid column number into the matching Map member through a list of member pointers, so
 * column 3 reads X03.
 */
#include "game/data/rows/field_rows.h"

#include <array>

namespace Brackmoor::Data {

int Map::GetTileByGridX(int x) const {
    static constexpr std::array columns{&Map::X00, &Map::X01, &Map::X02, &Map::X03, &Map::X04, &Map::X05,
                                        &Map::X06, &Map::X07, &Map::X08, &Map::X09, &Map::X10, &Map::X11,
                                        &Map::X12, &Map::X13, &Map::X14, &Map::X15, &Map::X16, &Map::X17,
                                        &Map::X18, &Map::X19, &Map::X20};
    // Both bounds are tested before the cast, since -1 as a size_t would be a huge index.
    return x >= 0 && x < std::ssize(columns) ? this->*columns[static_cast<size_t>(x)] : MissingTile;
}

}  // namespace Brackmoor::Data

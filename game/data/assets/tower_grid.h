// The shapes of the tower pieces, by family.
#pragma once

#include <algorithm>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/geometry.h"
#include "game/common/prelude.h"

namespace Brackmoor::Data {

struct GridsData {
    int Id = 0;  // unique over all families
    Vec2 FirstPosition{0};
    std::vector<Vec2Int> Grids;  // the cells covered, as offsets

    int LowYPos() const {
        return Grids.empty() ? 0 : std::ranges::min(Grids, {}, [](Vec2Int cell) { return cell.y; }).y;
    }
};
BOOST_DESCRIBE_STRUCT(GridsData, (), (Id, FirstPosition, Grids))

struct TowerGridSO {
    std::vector<GridsData> CommonTowers;
    std::vector<GridsData> Common5Towers;
    std::vector<GridsData> RareTowers;
    std::vector<GridsData> EpicTowers;
    std::vector<GridsData> SpecialTowers;
};
BOOST_DESCRIBE_STRUCT(TowerGridSO, (), (CommonTowers, Common5Towers, RareTowers, EpicTowers, SpecialTowers))

}  // namespace Brackmoor::Data

/*
 * Settles a hero of several cells on the tiles below it, all or nothing: one anchor that fails
 * empties the whole list, and the old Tiles stay.
 */
#include "game/battle/heroes/unique_unit.h"

#include <algorithm>

#include "game/battle/field/field_manager.h"
#include "game/stage/lobby/stage_select_manager.h"

namespace Brackmoor::Game {

bool UniqueUnit::RefreshCurrentTile(bool resetPosition) {
    const TileList found = FindTilesUnder();
    if (!found.empty()) {
        bool keptACell = false;
        // An empty Tiles gives no match, so SetPlaced runs. The comparison has to come before
        // Tiles is overwritten.
        for (std::size_t i = 0; i < std::min(found.size(), Tiles.size()); ++i)
            keptACell |= Tiles[i] == found[i];
        Tiles.assign(found.begin(), found.end());
        Tile = found.front();
        if (!keptACell) SetPlaced(*Tile);
    }
    // When no new place was found, this puts the hero back on its former tile.
    if (resetPosition && Tile) GetNode().SetPosition(Tile->StandingPosition());
    return !found.empty();
}

TileList UniqueUnit::FindTilesUnder() const {
    const FieldManager& field = StageSelectManager::Instance().SelectedFieldManager();
    TileList found;
    for (const Node* anchor : UnitTile->TileTransforms) {
        Game::Tile* const tile = field.GetCloseTile(anchor->Position(), true);
        if (!tile || std::ranges::count(found, tile) > 0) return {};
        if (UnitData->Grade == Data::UnitGrade::Unique && !field.IsInQuarterOf(*UnitData, tile->GridPosition))
            return {};
        found.push_back(tile);
    }
    return found;
}

}  // namespace Brackmoor::Game

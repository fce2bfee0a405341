// Who stands where, and how the field shows it.
#include <algorithm>

#include "game/battle/field/field_manager.h"
#include "game/battle/field/tile_controller.h"
#include "game/common/util.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Game {
namespace {

// The tile skill whose tiles join up with water alone.
constexpr int BridgeSkill = 7;

// Builds a bit mask with one bit per side, the first side of AllDirections ending up highest, and
// has it turned into a sprite index. Joining on the last two sides alone gives binary 11, so 3. A
// side beyond the field counts as not joined.
template <class Joins>
int JoinedIndex(const FieldManager& field, const Tile& tile, Joins joins) {
    int mask = 0;
    for (const Direction side : AllDirections) {
        const Tile* const neighbor = field.GetTile(tile.GridPosition + StepOf(side));
        mask = mask << 1 | (neighbor && joins(*neighbor));
    }
    return Util::GetJoinedSpriteIndex(mask);
}

}  // namespace

void FieldManager::SetUnit(Tile& tile, int unitKind) {
    SetUnit(TileList{&tile}, unitKind);
}

// Marks the covered cells, then redraws them together with their neighbours, whose edges depend on
// who stands next to them. It grows a copy because the loop still walks `covered`.
void FieldManager::SetUnit(const TileList& covered, int unitKind) {
    TileList changed = covered;
    for (Tile* tile : covered) {
        tile->UnitKind = unitKind;
        for (const auto& [side, neighbor] : GetNeighborTiles(*tile)) {
            // Two covered cells can share a neighbour or be neighbours of each other; the test
            // keeps such a tile from being redrawn twice.
            if (std::ranges::count(changed, neighbor) == 0) changed.push_back(neighbor);
        }
    }
    // Waits until every UnitKind is written, since the indexes are worked out from the units of
    // the neighbours.
    ResetTiles(changed);
}

void FieldManager::SetWave(int wave) {
    for (Tile* tile : tiles) tile->SetWave(wave);
}

void FieldManager::ShowSpawn() {
    for (const Tile* tile : SpawnTile) tile->TileController->ShowSpawn(true);
    for (const Tile* tile : GoalTile) tile->TileController->ShowExit(true);
}

void FieldManager::ShowImpossiblePlaceTiles(const Data::Unit& unitData) {
    const bool isLegend = unitData.Grade == Data::UnitGrade::Legend;
    for (const Tile* tile : tiles) {
        if (IsEnterOrExitTile(tile->TileKind())) continue;
        TileController& controller = *tile->TileController;
        if (unitData.Grade == Data::UnitGrade::Unique) {
            if (!IsInQuarterOf(unitData, tile->GridPosition)) controller.SetPossible(false);
        } else if (!(unitData.WaterPlace ? tile->TileSkillData->IsWater : tile->TileSkillData->IsPlace)) {
            // A broken rock takes land units although its ground is no place for them, so it is
            // not marked red.
            if (unitData.WaterPlace || !tile->HasBrokenRock()) controller.SetPossible(false);
        } else if (!tile->IsPossiblePlace(unitData.WaterPlace)) {
            // The ground suits by now, so a refusal means that the cell is taken, blocked or still
            // waiting for its wave.
            controller.ShowAllyPlacedTile();
        } else if (isLegend ? !tile->OnlySpecial() && !unitData.WaterPlace : tile->OnlySpecial()) {
            // A legend on land needs a special cell, a unit of another grade must keep off those,
            // and a legend on water is held to neither.
            controller.SetPossible(false);
        }
    }
}

void FieldManager::HideImpossiblePlaceTiles() {
    for (const Tile* tile : tiles) tile->TileController->ClearPossible();
}

void FieldManager::ClearHighlightTiles() {
    for (const Tile* tile : tiles) tile->TileController->ClearHighlight();
}

void FieldManager::ResetTiles(const TileList& changed) {
    for (const Tile* tile : changed) {
        const int kind = tile->TileKind();
        const bool keepsSprite = kind <= TileKind::Base || IsEnterOrExitTile(kind);
        // -1 tells ResetTile to leave the ground as it is and to redraw only the unit's plate and
        // edges.
        const int spriteIndex = keepsSprite                   ? -1
                                : kind == TileKind::Breakable ? 1
                                                              : GetTileSpriteIndex(*tile);
        tile->TileController->ResetTile(spriteIndex, GetUnitTileIndex(*tile));
    }
}

void FieldManager::ResetTiles(std::span<const Vec2Int> cells) {
    TileList changed;
    for (const Vec2Int cell : cells) {
        if (Tile* tile = GetTile(cell)) changed.push_back(tile);
    }
    ResetTiles(changed);
}

int FieldManager::GetUnitTileIndex(const Tile& tile) const {
    // -1 is in none of the lists of ShowUnitEdges, so a cell without a unit shows no edges.
    if (tile.UnitKind <= 0) return -1;
    return JoinedIndex(*this, tile, [](const Tile& neighbor) { return neighbor.UnitKind > 0; });
}

int FieldManager::GetTileSpriteIndex(const Tile& tile) const {
    const int kind = tile.TileKind();
    const Data::TileStyle* const style = Data::TableDataManager::Instance().GetTileStyle(FieldStyle, kind);
    return JoinedIndex(*this, tile, [&](const Tile& neighbor) {
        const int other = neighbor.TileKind();
        // The order matters: an outside kind joins its own kind alone, even where its style lists
        // similar tiles.
        if (IsOutSideTile(kind)) return other == kind;
        if (tile.TileSkillData->Id == BridgeSkill) return other == TileKind::Water;
        return other == kind || (style && std::ranges::count(style->SimilarTile, other) > 0);
    });
}

int FieldManager::GetFirstSpriteIndex(const Tile& tile) const {
    const int kind = tile.TileKind();
    if (kind == TileKind::Road) return 0;
    if (kind == TileKind::Base || kind == TileKind::Breakable || IsEnterOrExitTile(kind)) return 1;
    // Without a map id the index comes from the neighbours now on the field, just as in a later
    // redraw.
    if (!mapId) return GetTileSpriteIndex(tile);

    const auto liveKind = [this](Vec2Int cell) {
        const Tile* const live = GetTile(cell);
        return live ? std::optional(live->TileKind()) : std::nullopt;
    };
    return Util::GetTileSpriteIndex(liveKind, kind, FieldStyle, *mapId, tile.GridPosition);
}

}  // namespace Brackmoor::Game

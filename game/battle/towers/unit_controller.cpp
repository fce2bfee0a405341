/*
 * Fills a piece with units from the pool, finds the tiles beneath it and stands the units on them.
 * Set asks for one unit for each cell of the shape, or for a single legend whose tile anchors are
 * spread over the cells. GetCloseTiles goes through the units and their anchors in order, and
 * SetPlace relies on that same order to hand the tiles out. In between no unit may be added or
 * dropped, or tiles and anchors no longer match. The units are kept as handles, and Units passes
 * over those that have gone.
 */
#include "game/battle/towers/unit_controller.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "game/battle/field/field_manager.h"
#include "game/common/constant.h"
#include "game/common/util.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"

namespace Brackmoor::Game {
namespace {

// Called for each cell, so a mixed piece can get different units. A roll of 2 asks for the row 2 *
// VariantStep + row.Id; if the table lacks it, the mixed row itself is used.
const Data::Unit& RowForCell(const Data::Unit& row) {
    if (row.Id != UnitKind::Mixed) return row;
    const int id = GameSceneManager::Instance().GetRandom(1, 4) * UnitKind::VariantStep + row.Id;
    const Data::Unit* const variant = Data::TableDataManager::Instance().GetUnit(id);
    return variant ? *variant : row;
}

// Legends stand on the special tiles, and nobody else does.
bool CanStandOn(const Unit& unit, const Tile& tile) {
    return tile.IsPossiblePlace(unit.UnitData->WaterPlace) && unit.IsLegend() == tile.OnlySpecial() &&
           std::ranges::count(tile.TileSkillData->BanUnit, unit.UnitData->Id) == 0;
}

}  // namespace

std::vector<Unit*> UnitController::Units() const {
    std::vector<Unit*> live;
    for (const Handle<Unit>& unit : units) {
        if (unit) live.push_back(unit.Get());
    }
    return live;
}

// Looks at the first handle alone: when that unit is gone the answer is null, even if others still
// live.
const Data::Unit* UnitController::UnitData() const {
    return units.empty() || !units.front() ? nullptr : units.front()->UnitData;
}

void UnitController::Set(const Data::GridsData& gridsData, const Data::Unit& unitData) {
    // GetNewUnit reads GridData for its positions, so it is set before a unit is made.
    GridData = &gridsData;
    ReleaseUnits();
    if (unitData.Grade != Data::UnitGrade::Legend) {
        for (const Vec2Int cell : gridsData.Grids) GetNewUnit(RowForCell(unitData), cell);
    } else if (Unit* legend = GetNewUnit(unitData, {0, 0})) {
        // The legend's node stands at cell (0, 0) with FirstPosition already counted in, so the
        // anchors take the bare cells.
        for (std::size_t i = 0; const Vec2Int cell : gridsData.Grids)
            legend->UnitTile->SetTilePosition(i++, Vec2(cell) * Constant::TileSize);
    }
    SetUISorting(false);
}

Unit* UnitController::GetNewUnit(const Data::Unit& row, Vec2 cell) {
    Unit* const unit = TakeUnit<Unit>(row);
    if (!unit) return nullptr;
    unit->GetNode().SetParent(&GetNode(), false);
    unit->GetNode().SetLocalScale(1);
    unit->GetNode().SetLocalPosition((GridData->FirstPosition + cell) * Constant::TileSize);
    unit->SetUnit(row);
    units.emplace_back(unit);
    return unit;
}

void UnitController::ReleaseUnits() {
    for (Unit* unit : Units()) unit->Release();
    units.clear();
}

void UnitController::Drop(const Unit& unit) {
    // Only forgets the unit; releasing it is left to the caller.
    std::erase(units, &unit);
}

void UnitController::SetUISorting(bool front) {
    const int base = front ? 10000 : 1000;
    for (const Unit* unit : Units()) {
        // The green or red of the cells under a held piece must show through.
        for (SpriteRenderer* plate : unit->UnitBody->Plates)
            plate->Color = plate->Color->WithAlpha(front ? 0.2f : 1);
        // Turns the position back into a cell, for the order within the piece. The 10 added below
        // keeps cells left of or under the origin positive: -1 becomes 9.
        const Vec2 cell = unit->GetNode().LocalPosition() / Constant::TileSize;
        unit->UnitBody->SetUI(base + (unit->IsLegend() ? 10
                                                       : Util::GetSortingOrder({10 + RoundToInt(cell.x),
                                                                                10 + RoundToInt(cell.y)})));
    }
}

bool UnitController::GetCloseTiles(TileList& closeTiles) const {
    const FieldManager& field = StageSelectManager::Instance().SelectedFieldManager();
    closeTiles.clear();
    bool fits = !units.empty();
    for (const Unit* unit : Units()) {
        for (const Node* anchor : unit->UnitTile->TileTransforms) {
            Tile* const tile = field.GetCloseTile(anchor->Position(), false);
            // The null test guards CanStandOn, and the tile is looked for before it is added, so
            // two anchors that land on one tile do not fit. The loop goes on after a failure
            // because the shop marks the tiles found either way.
            fits = fits && tile && CanStandOn(*unit, *tile) && std::ranges::count(closeTiles, tile) == 0;
            if (tile) closeTiles.push_back(tile);
        }
    }
    return fits;
}

TileList UnitController::GetAttackRangeTiles(const TileList& tiles) const {
    const FieldManager& field = StageSelectManager::Instance().SelectedFieldManager();
    const Data::Unit& row = *UnitData();
    TileList range;
    for (const Tile* tile : tiles) {
        // A range of 2 on a tile with a bonus of 1 reaches 3. On a special tile a unit that is no
        // legend gets no bonus.
        const int bonus =
            !tile->OnlySpecial() || row.Grade == Data::UnitGrade::Legend ? tile->RangeBonus() : 0;
        for (Tile* reached : field.GetAttackRangeTiles(*tile, bonus + static_cast<int>(row.AttackRange),
                                                       ShowsDiagonalRange(row))) {
            if (std::ranges::count(range, reached) + std::ranges::count(tiles, reached) == 0)
                range.push_back(reached);
        }
    }
    return range;
}

void UnitController::SetPlace(const TileList& closeTiles) {
    // The tiles come as GetCloseTiles gives them: unit by unit, one under each anchor. A unit stands on the
    // tile under its first anchor; a legend's other anchors cover the rest of its tiles.
    const std::vector<Unit*> placed = Units();
    // The anchors are counted before a unit moves, so a throw leaves the piece where it was.
    std::size_t anchors = 0;
    for (const Unit* unit : placed) {
        // One without anchors would take the tile of the unit after it, or read past the last.
        if (unit->UnitTile->TileTransforms.empty()) {
            throw InvalidOperationException(
                Format("The unit {0} of a piece covers no tile.", unit->UnitData->Id));
        }
        anchors += unit->UnitTile->TileTransforms.size();
    }
    if (anchors != closeTiles.size()) {
        throw InvalidOperationException(
            Format("A piece that covers {0} tiles was placed on {1}.", anchors, closeTiles.size()));
    }
    for (std::size_t first = 0; Unit * unit : placed) {
        // A legend with four anchors stands on tile 0 and moves the index to 4; units with one
        // anchor take tiles 0, 1 and 2 in turn.
        Tile& tile = *closeTiles[first];
        first += unit->UnitTile->TileTransforms.size();
        unit->UnitBody->GridPosition = tile.GridPosition;
        unit->GetNode().SetPosition(tile.StandingPosition());
        unit->SetPlaced(tile);
    }
}

void UnitController::PlaceAction() {
    for (Unit* unit : Units()) unit->PlaceAction();
}

bool ShowsDiagonalRange(const Data::Unit& unitData) {
    for (const auto* names : {&unitData.AttackAction, &unitData.SkillAction01, &unitData.StartAction}) {
        if (names->empty()) continue;
        const Data::Actions* const first = FindAction(names->front());
        // The first list that has a name decides, and a name without a row counts as diagonal, as
        // does a unit with three empty lists.
        return !first || first->Diagonal;
    }
    return true;
}

}  // namespace Brackmoor::Game

/*
 * Draws one cell of the field, partly with its own sprite, arrows, edges and counters, and partly
 * as cells in the overlay layers that the stage shares. SetTile binds the controller to a tile and
 * draws it whole; later changes come through the shorter ResetTile, SetSprite and SetCount.
 * FieldManager has to be set before SetTile, and Release drops both tile and field before handing
 * the node back to its pool. Edges, arrows and the highlight are made when first shown and
 * afterwards only switched on and off.
 */
#include "game/battle/field/tile_controller.h"

#include <algorithm>

#include "engine/core/waits.h"
#include "engine/input/collider.h"
#include "engine/render/atlas.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/field/physics_layers.h"
#include "game/battle/field/tile_grid_manager.h"
#include "game/common/constant.h"
#include "game/common/pools/object_pool.h"
#include "game/common/util.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/kit/theme.h"
#include "game/ui/widgets/sorting_group_helper.h"

namespace Brackmoor::Game {
namespace {

// Kinds that stand among the units in the drawing order, rather than under them.
bool IsScenery(int kind) {
    return kind == -2 || kind == -3;
}

bool HasGround(int kind) {
    // Negative kinds, roads, spawn and goal get no base tile; the hero's 4000 lies above the range
    // and is let in by name.
    return kind == TileKind::Hero || (kind >= 0 && kind < TileKind::Spawn && kind != TileKind::Road);
}

const Data::TileStyle* StyleOf(int kind) {
    return Data::TableDataManager::Instance().GetTileStyle(FieldStyle, kind);
}

}  // namespace

void TileController::Build(Node& root) {
    root.Layer = PhysicsLayer::Tiles;
    root.Add<BoxCollider>(Vec2(Constant::TileSize));
    TileController& tile = root.Add<TileController>();
    Node& look = root.AddChild("spriteTile");
    tile.sortingGroups = {&look.Add<SortingGroup>()};
    tile.spriteTile = &look.Add<SpriteRenderer>();
}

const Sprite* TileController::GetSprite() const {
    const Data::TileStyle* const style = tileData ? StyleOf(tileData->TileKind()) : nullptr;
    return style ? Data::ResourceManager::Instance().GetSprite(style->TileAtlasUI, style->TileSpriteUI)
                 : spriteTile->Sprite;
}

Direction TileController::GetDirectionSpawnExit() const {
    for (const auto& [side, neighbor] : FieldManager->GetNeighborTiles(*tileData)) {
        // The first neighbour with a positive kind wins, in the order that GetNeighborTiles gives;
        // Down stands in when there is none.
        if (neighbor->TileKind() > 0) return side;
    }
    return Direction::Down;
}

void TileController::SetTile(int tileKind, Tile& tile) {
    TileUId = tile.UId;
    GridPosition = tile.GridPosition;
    // Binds the tile before the arrows are checked, since they are worked out from tileData.
    ResetTile(tile, FieldManager->GetFirstSpriteIndex(tile), FieldManager->GetUnitTileIndex(tile));
    if (IsScenery(tileKind)) {
        SetSortingOrder(Constant::Str_Unit, Util::GetSortingOrder(GridPosition));
    } else {
        SetSortingOrder(Constant::Str_Field, FieldOrder);
    }
    CheckNeighborSpawnGoal();
    // OpenWave is one more than the value in the table, so a value of 3 starts the countdown at 3.
    if (tile.TileSkillData->SkillKind == Data::TileSkillKind::RemoveByWave) SetCount(tile.OpenWave - 1, true);
}

void TileController::ResetTile(Tile& tile, int index, int unitTileIndex) {
    tileData = tile;
    ResetTile(index, unitTileIndex);
}

void TileController::ResetTile(int tileIndex, int unitTileIndex) {
    if (!tileData) return;
    const int kind = tileData->TileKind();
    const bool hasPlate = tileData->UnitKind > 0 || kind == TileKind::Hero;
    if (hasPlate) {
        Layers().DrawUnitTile(GridPosition, tileData->UnitKind);
    } else {
        Layers().RemoveUnitTile(GridPosition);
    }
    ShowUnitEdges(hasPlate ? unitTileIndex : -1);
    if (tileIndex < 0) return;

    // Some kinds are given no sprite further down, so the old one has to go first.
    NullSprite();
    const bool isWater = tileData->TileSkillData->IsWater;
    // A bridge gets water here and, unless its skill counts as water, its own sprite as well.
    if (isWater || kind == TileKind::Bridge) Layers().DrawWaterTile(GridPosition, tileIndex);
    if (!isWater && !FieldManager::IsBaseTile(kind) && kind != TileKind::Hero) SetSprite(kind, tileIndex, -1);
    if (HasGround(kind)) Layers().DrawBaseTile(GridPosition);
    if (FieldManager::IsOutSideTile(kind)) Layers().DrawOutsideTile(GridPosition, tileIndex);
}

// An edge shows on each side where the index says that no unit stands.
void TileController::ShowUnitEdges(int unitTileIndex) {
    constexpr std::array<std::array<int, 8>, 4> openAt{{{0, 1, 2, 3, 11, 12, 13, 21},
                                                        {0, 7, 8, 9, 11, 12, 13, 23},
                                                        {0, 1, 4, 7, 11, 21, 22, 23},
                                                        {0, 3, 6, 9, 13, 21, 22, 23}}};
    constexpr std::array sprites{"edge_top", "edge_bottom", "edge_left", "edge_right"};
    for (std::size_t side = 0; side < sprites.size(); ++side) {
        // Each row of the table goes with the sprite and the edge slot at the same position. An
        // index of -1 is in no row, so it hides all four.
        ShowPart(unitTileEdges[side], std::ranges::count(openAt[side], unitTileIndex) > 0, sprites[side]);
    }
}

void TileController::SetSprite(int tileKind, int index, int randomIndex) {
    // A broken rock shows frame 0 whatever index is asked for, unless a random index is given.
    if (tileData->HasBrokenRock()) index = 0;
    // A wave cell that has opened is left without a sprite, so a later redraw does not bring the
    // old one back.
    if (tileData->TileSkillData->SkillKind == Data::TileSkillKind::RemoveByWave && tileData->OpenWave == 0)
        index = -1;

    const Data::TileStyle* const style = index >= 0 ? StyleOf(tileKind) : nullptr;
    if (!style) return NullSprite();
    spriteTile->Sprite = Data::ResourceManager::Instance().GetTileSprite(
        style->TileAtlas, style->TileSpriteName, randomIndex >= 0 ? randomIndex : index);
}

// Both kinds of arrow are drawn for a door that lies above.
void TileController::CheckNeighborSpawnGoal() {
    // Doors and cells that cannot be walked on get no arrows; the loop still runs for them, to
    // hide any that an earlier use has left.
    const bool isWay = !FieldManager::IsEnterOrExitTile(tileData->TileKind()) && tileData->IsMove();
    for (const Direction side : AllDirections) {
        const Tile* const neighbor = isWay ? FieldManager->GetTile(GridPosition + StepOf(side)) : nullptr;
        const auto index = static_cast<std::size_t>(side);
        ShowPart(spawnArrows[index], neighbor && neighbor->IsSpawnTile(), "arrow_spawn",
                 GetRotate(side, 180));
        ShowPart(goalArrows[index], neighbor && neighbor->IsGoalTile(), "arrow_goal", GetRotate(side, 180));
    }
}

void TileController::Release() {
    SetCount(0, false);
    ShowSpawn(false);
    ShowExit(false);
    HideHighlight();
    spriteTile->Color = Colors::White;
    // SetPossible, ClearPossible and SetAttackRange test tileData, so calls that come after this
    // do nothing.
    tileData = nullptr;
    FieldManager = nullptr;
    GetNode().Get<ObjectPool>()->Release();
}

void TileController::SetPossible(bool possible) {
    if (!tileData || tileData->TileKind() < 0) return;
    if (!possible) return Layers().DrawRedTile(GridPosition);
    // The cell may have been marked red before, and red has to go for green to take its place.
    Layers().RemoveRedTile(GridPosition);
    Layers().DrawGreenTile(GridPosition);
}

void TileController::ClearPossible() {
    if (tileData) Layers().RemoveHighlightTile(GridPosition);
}

void TileController::SetAttackRange(bool value) {
    if (!tileData || tileData->TileKind() < 0) return;
    if (value) {
        Layers().DrawRangeTile(GridPosition);
    } else {
        Layers().RemoveRangeTile(GridPosition);
    }
}

void TileController::ShowHighlight(Color color) {
    constexpr float highlightAlpha = 0.45f;
    ShowPart(spriteHighlight, true, "mark_white");
    spriteHighlight->Color = color.WithAlpha(highlightAlpha);
}

void TileController::HideHighlight() {
    if (spriteHighlight) spriteHighlight->GetNode().SetActive(false);
}

void TileController::ClearHighlight() {
    HideHighlight();
    ClearPossible();
}

void TileController::SetCount(int count, bool big) {
    if (count <= 0) {
        // Either size may be in use, so both are emptied.
        for (WorldText* text : {textCount, textCount_Big}) {
            if (text) text->SetText({});
        }
        return;
    }
    // A reference to the member, so that a new counter is remembered and used again.
    WorldText*& text = big ? textCount_Big : textCount;
    if (!text) text = &AddCounter(big);
    text->SetText(std::to_string(count));
}

// The counters are drawn over whoever stands on the tile.
WorldText& TileController::AddCounter(bool big) {
    Node& counter = GetNode().AddChild(big ? "textCount_Big" : "textCount");
    counter.SetLocalPosition(big ? Vec2(0) : Vec2(0.13f, -0.14f));
    WorldText& text = counter.Add<WorldText>("", Theme::Outlined(big ? 0.3f : 0.19f));
    text.Sorting = {"Effect"};
    return text;
}

void TileController::SetColor(Color color) {
    // Without this, the reset of an earlier hit would end the new flash too soon.
    Stop(flash);
    spriteTile->Color = color;
    flash = Run(ResetColor());
}

Task<> TileController::ResetColor() {
    co_await DelayGame(0.05);
    spriteTile->Color = Colors::White;
}

void TileController::SetSortingOrder(SortingLayer layer, int order) {
    SortingGroupHelper::Apply(sortingGroups, layer, order);
}

void TileController::SetSorting(int order) {
    SortingGroupHelper::Apply(sortingGroups, std::nullopt, order);
}

// Makes the part under the tile's sprite when it is first needed; hiding one that was never made
// does nothing. The angle is set only then, so a slot has to be given the same one each time.
void TileController::ShowPart(SpriteRenderer*& part, bool show, const char* sprite, float angle) {
    if (!part && show) {
        part = &spriteTile->GetNode().AddChild(sprite).Add<SpriteRenderer>(RequireSprite(sprite));
        part->GetNode().SetLocalRotation(angle);
    }
    if (part) part->GetNode().SetActive(show);
}

// Usable only while FieldManager is set, and so not after Release.
TileGridManager& TileController::Layers() const {
    return *FieldManager->StageController->TileGridManager;
}

}  // namespace Brackmoor::Game

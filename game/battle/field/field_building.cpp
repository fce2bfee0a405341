// How a map becomes tiles.
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/field/tile_controller.h"
#include "game/battle/field/tile_grid_manager.h"
#include "game/battle/towers/tower_manager.h"
#include "game/common/pools/object_pool_manager.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Game {
namespace {

constexpr int SmallestField = 11;

// Both ends are excluded, so the plain hero kind itself names no unit.
bool IsHeroCell(int id) {
    return id > TileKind::Hero && id < TileKind::Hero + 1000;
}

}  // namespace

Task<> FieldManager::CreateTiles(int map, int width, int height) {
    return StartBuild(map, {width, height});
}

Task<> FieldManager::CreateTiles(int width, int height) {
    return StartBuild(std::nullopt, {width, height});
}

// Polls whichever build is current, so a caller whose build was replaced waits for the new one.
// The handle ends the wait if the field is destroyed.
Task<> FieldManager::AwaitCreate() {
    return WaitUntil([field = Handle(this)] { return !field || !field->IsCreating(); });
}

Task<> FieldManager::StartBuild(std::optional<int> map, Vec2Int newSize) {
    // Has to come before the grid changes its width, since a cell's index depends on it.
    ClearTiles();
    mapId = map;
    // A negative size becomes 0, which leaves the four cells of the border.
    size = glm::max(newSize, 0);
    grid.resize((size.x + 2) * (size.y + 2));
    SetGridObject(size.x);
    // Hidden until BuildTiles ends, so that a half-built field is not seen.
    TransformTiles->SetActive(false);
    StageController->TileGridManager->Clear();
    StageController->TileGridManager->SetTileMapPosition(size.x, size.y);

    build = Run(BuildTiles());
    return AwaitCreate();
}

Task<> FieldManager::BuildTiles() {
    if (mapId) co_await NextFrame();
    for (int y = 0; y <= size.y + 1; ++y) {
        for (int x = 0; x <= size.x + 1; ++x) {
            // Pauses after the 14th tile, the 29th and so on. A hole adds no tile, so it is left
            // out, or each hole after the 14th tile would cost another frame.
            if (CreateTile({x, y}) && (tiles.size() + 1) % CountCreateTiles == 0) co_await NextFrame();
        }
    }
    // A second pass, so that each tile is set up when all the others exist.
    for (Tile* tile : tiles) {
        tile->TileController->SetTile(tile->TileKind(), *tile);
        if (mapId && tile->TileSkillData->Guardian > 0) SpawnGateKeeper(tile->TileSkillData->Guardian, *tile);
    }
    TransformTiles->SetActive(true);
}

// False when the cell stays a hole.
bool FieldManager::CreateTile(Vec2Int cell) {
    const auto& tables = Data::TableDataManager::Instance();
    const bool isBorder = cell.x == 0 || cell.y == 0 || cell.x > size.x || cell.y > size.y;
    const int id = mapId      ? tables.GetMapTileKind(*mapId, cell.x, cell.y)
                   : isBorder ? TileKind::None
                              : TileKind::Base;
    const Data::Tile* const row = tables.GetTile(id);
    if (!row) return false;
    const Data::TileSkill* const skill = tables.GetTileSkill(row->Skill);
    if (!skill) Log::ErrorOnce(Format("Tile {0}: there is no TileSkill row {1}", row->Id, row->Skill));
    Node* const object = skill ? ObjectPoolManager::Instance().GetObject(Str_Tile) : nullptr;
    if (!object) return false;

    // The grid owns the tile. The lists hold plain pointers, which stay valid until ClearTiles.
    Tile& tile = *(grid[IndexOf(cell)] = std::make_unique<Tile>());
    tiles.push_back(&tile);
    // Taken after the tile joined the list, so the numbers start at 1.
    tile.UId = static_cast<int>(tiles.size());
    tile.GridPosition = cell;
    tile.Position = GetTilePosition(cell);
    tile.Init(*row, *skill);
    hasRocks |= tile.Rock.has_value();

    object->SetParent(TransformTiles, false);
    object->SetLocalScale(1);
    object->SetLocalPosition(tile.Position);
    tile.TileController = object->Get<TileController>();
    tile.TileController->FieldManager = this;

    if (tile.IsSpawnTile()) SpawnTile.push_back(&tile);
    if (tile.IsGoalTile()) GoalTile.push_back(&tile);
    // Comes last, so that the hero finds its tile placed and with a controller.
    if (IsHeroCell(id)) SpawnHero(id, tile);
    return true;
}

void FieldManager::ClearTiles() {
    // Stopped first, or the build would go on with tiles that are destroyed below.
    Stop(build);
    for (Tile* tile : std::exchange(tiles, {})) tile->Dispose();
    SpawnTile.clear();
    GoalTile.clear();
    hasRocks = false;
    // The tiles are destroyed only here, after the lists that point at them are empty.
    for (auto& cell : grid) cell.reset();
}

void FieldManager::SetGridObject(int width) {
    // Width 11 shows the first entry, 13 the second and 19 the fifth. Any other width hides them
    // all.
    for (int k = 0; Node * object : GridObjectList) object->SetActive(width == SmallestField + 2 * k++);
}

void FieldManager::SpawnHero(int unitId, Tile& tile) {
    StageController->TowerManager->SpawnHero(unitId, tile);
}

void FieldManager::SpawnGateKeeper(int unitId, Tile& tile) {
    StageController->TowerManager->SpawnGateKeeper(unitId, tile);
}

}  // namespace Brackmoor::Game

/*
 * Paints grid cells onto four stacked tilemaps, so that one cell can hold ground, water, a plate
 * and a highlight at the same time. The constructor creates the layers under the palette node and
 * looks up the three highlight sprites once. Those pointers then serve as the identity of a mark,
 * because a highlight is recognised by comparing the sprite in its cell with them.
 */
#include "game/battle/field/tile_grid_manager.h"

#include "engine/core/format.h"
#include "engine/render/atlas.h"
#include "game/common/constant.h"
#include "game/common/util.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Game {
namespace {

Tilemap* AddLayer(Node& palette, std::string name, int order) {
    return &palette.AddChild(std::move(name))
                .Add<Tilemap>(Constant::TileSize, Sorting{Constant::Str_Field, order});
}

// The index is padded to two digits: "wall" with index 3 asks for "wall_03_a".
const Sprite* JoinedSprite(std::string_view stem, int index) {
    return FindSprite(Format("{0}_{1:D2}_a", stem, index));
}

}  // namespace

// The tiles' own sprites lie at order -30: over the plates and under the highlights.
TileGridManager::TileGridManager(Node& tilePalette)
    : tilePalette(&tilePalette),
      tilemapBase(AddLayer(tilePalette, "tilemapBase", -60)),
      tilemapWater(AddLayer(tilePalette, "tilemapWater", -50)),
      tilemapUnit(AddLayer(tilePalette, "tilemapUnit", -40)),
      tilemapHighlight(AddLayer(tilePalette, "tilemapHighlight", -10)),
      tileRed(RequireSprite("mark_red")),
      tileGreen(RequireSprite("mark_green")),
      tileRange(RequireSprite("mark_range")) {}

// The offset is half the field and then one more tile: a field of 6 by 4 moves the palette 4 tiles
// left and 3 down.
void TileGridManager::SetTileMapPosition(int width, int height) {
    tilePalette->SetLocalPosition(-Vec2(width, height) * Constant::TileHalfSize - Constant::TileSize);
}

void TileGridManager::Clear() {
    for (Tilemap* layer : {tilemapBase, tilemapWater, tilemapUnit, tilemapHighlight}) layer->ClearAllTiles();
}

void TileGridManager::Clear(Vec2Int pos) {
    for (Tilemap* layer : {tilemapBase, tilemapWater, tilemapUnit, tilemapHighlight})
        layer->SetTile(pos, nullptr);
}

void TileGridManager::DrawOutsideTile(Vec2Int pos, int index) {
    // An index without a sprite leaves the cell as it was.
    if (const Sprite* sprite = JoinedSprite("wall", index)) tilemapBase->SetTile(pos, sprite);
}

void TileGridManager::DrawBaseTile(Vec2Int pos) {
    // A checkerboard: (2, 3) has the odd sum 5 and gets "ground_b". A negative odd sum leaves -1,
    // which is not 0 either, so the pattern holds there too.
    tilemapBase->SetTile(pos, RequireSprite((pos.x + pos.y) % 2 == 0 ? "ground_a" : "ground_b"));
}

void TileGridManager::DrawWaterTile(Vec2Int pos, int index) {
    if (const Sprite* sprite = JoinedSprite("water", index)) tilemapWater->SetTile(pos, sprite);
}

void TileGridManager::DrawUnitTile(Vec2Int pos, int unitKind) {
    if (unitKind < 0) return tilemapUnit->SetTile(pos, RequireSprite("legend_place"));
    const Data::Unit* const unit = Data::TableDataManager::Instance().GetUnit(unitKind);
    // A kind that has no row in the table still gets its plate, in magenta.
    tilemapUnit->SetTile(pos, RequireSprite("plate"),
                         unit ? Util::TryParseHtmlString(unit->ColorCode) : Colors::Magenta);
}

void TileGridManager::ReplaceMark(Vec2Int pos, const Sprite* from, const Sprite* to) {
    // The mark changes only if the cell holds exactly `from`. Removing green therefore leaves a
    // red mark alone, and a null `from` matches only an empty cell.
    if (tilemapHighlight->GetTile(pos) == from) tilemapHighlight->SetTile(pos, to);
}

}  // namespace Brackmoor::Game

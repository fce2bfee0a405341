// The four tilemaps of a stage: ground, water, the plates under units, and highlights. A cell of a layer is a
// grid position of the field.
#pragma once

#include "engine/render/tilemap.h"
#include "game/battle/field/stage_controller.h"

namespace Brackmoor::Game {

class TileGridManager : public StageBase {
public:
    // Adds the layers below `tilePalette`.
    explicit TileGridManager(Node& tilePalette);

    void SetTileMapPosition(int width, int height);
    void Clear();
    void Clear(Vec2Int pos);

    void DrawOutsideTile(Vec2Int pos, int index);
    void DrawBaseTile(Vec2Int pos);
    void DrawWaterTile(Vec2Int pos, int index);
    // In the unit's colour. Without a unit it marks a place for a legend.
    void DrawUnitTile(Vec2Int pos, int unitKind);
    void RemoveUnitTile(Vec2Int pos) { tilemapUnit->SetTile(pos, nullptr); }

    // Red replaces any mark; the others only fill an empty cell.
    void DrawRedTile(Vec2Int pos) { tilemapHighlight->SetTile(pos, tileRed); }
    void DrawGreenTile(Vec2Int pos) { ReplaceMark(pos, nullptr, tileGreen); }
    void DrawRangeTile(Vec2Int pos) { ReplaceMark(pos, nullptr, tileRange); }
    void RemoveRedTile(Vec2Int pos) { ReplaceMark(pos, tileRed, nullptr); }
    void RemoveGreenTile(Vec2Int pos) { ReplaceMark(pos, tileGreen, nullptr); }
    void RemoveRangeTile(Vec2Int pos) { ReplaceMark(pos, tileRange, nullptr); }
    void RemoveHighlightTile(Vec2Int pos) { tilemapHighlight->SetTile(pos, nullptr); }
    void ClearHighlightTiles() { tilemapHighlight->ClearAllTiles(); }
    const Sprite* HighlightAt(Vec2Int pos) const { return tilemapHighlight->GetTile(pos); }

private:
    void ReplaceMark(Vec2Int pos, const Sprite* from, const Sprite* to);

    Node* tilePalette;
    Tilemap *tilemapBase, *tilemapWater, *tilemapUnit, *tilemapHighlight;
    const Sprite *tileRed, *tileGreen, *tileRange;
};

}  // namespace Brackmoor::Game

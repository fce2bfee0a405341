// The pooled object that draws one tile: its own sprite, marks, arrows, edges and counters. The ground,
// water, plate and highlight of its cell go to the stage's tilemaps.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "game/battle/field/direction.h"
#include "game/battle/field/tile.h"

namespace Brackmoor::Game {

class FieldManager;
class TileGridManager;

class TileController : public Component {
public:
    static constexpr int FieldOrder = -30;

    static void Build(Node& root);

    Handle<Game::FieldManager> FieldManager;
    int TileUId = 0;
    Vec2Int GridPosition{0};

    Tile* GetTileData() const { return tileData.Get(); }
    // The picture that screens show for it.
    const Sprite* GetSprite() const;
    Direction GetDirectionSpawnExit() const;
    static float GetRotate(Direction dir, float addAngle) { return addAngle + AngleOf(dir); }

    // The first drawing, once the whole grid stands.
    void SetTile(int tileKind, Tile& tile);
    // A sprite index of -1 repaints only the unit's cell.
    void ResetTile(int tileIndex, int unitTileIndex);
    void ResetTile(Tile& tile, int index, int unitTileIndex);
    void SetSprite(int tileKind, int index, int randomIndex);
    void NullSprite() { spriteTile->Sprite = nullptr; }
    void Release();

    // Highlights. The outside of the field takes none.
    void SetPossible(bool possible);
    void ClearPossible();
    void SetAttackRange(bool value);
    void ShowHighlight(Color color);
    void ShowAllyPlacedTile() { ShowHighlight(Colors::Cyan); }
    void HideHighlight();
    void ClearHighlight();

    void ShowSpawn(bool show) { ShowPart(objectSpawnTile, show, "mark_spawn"); }
    void ShowExit(bool show) { ShowPart(objectExitTile, show, "mark_goal"); }
    // 0 or less empties both counters.
    void SetCount(int count, bool big);
    // A flash of 0.05 s.
    void SetColor(Color color);
    void SetSortingOrder(SortingLayer layer, int order);
    void SetSorting(int order);

private:
    // Few tiles ever show a mark, an arrow, an edge or a counter, so each is made when it is first needed.
    void ShowPart(SpriteRenderer*& part, bool show, const char* sprite, float angle = 0);
    WorldText& AddCounter(bool big);
    TileGridManager& Layers() const;
    void ShowUnitEdges(int unitTileIndex);
    void CheckNeighborSpawnGoal();
    Task<> ResetColor();

    SpriteRenderer* spriteTile = nullptr;
    SpriteRenderer *objectSpawnTile = nullptr, *objectExitTile = nullptr, *spriteHighlight = nullptr;
    WorldText *textCount = nullptr, *textCount_Big = nullptr;
    // By Direction.
    std::array<SpriteRenderer*, 4> spawnArrows{}, goalArrows{}, unitTileEdges{};
    std::vector<SortingGroup*> sortingGroups;
    Handle<Tile> tileData;
    TaskId flash{};
};

}  // namespace Brackmoor::Game

// A grid of sprites without a node each. Cell (0, 0) has its bottom left corner on the node, and every
// sprite is stretched to fill its cell.
#pragma once

#include <map>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace Engine {

class Tilemap : public Renderer {
public:
    explicit Tilemap(float cellSize = 1, Engine::Sorting sorting = {}) : CellSize(this, cellSize) {
        Sorting = sorting;
    }

    Drawn<float> CellSize;

    // A null sprite empties the cell.
    void SetTile(Vec2Int cell, const Sprite* sprite, Engine::Color tint = Colors::White);
    const Sprite* GetTile(Vec2Int cell) const;
    void ClearAllTiles() {
        tiles.clear();
        NoteChange();
    }

    void Draw(Painter& painter) const override;
    bool ReportsChanges() const override { return true; }

private:
    struct Tile {
        const Engine::Sprite* Sprite;
        Engine::Color Tint;
    };

    // By x, then y.
    std::map<std::pair<int, int>, Tile> tiles;
};

}  // namespace Engine

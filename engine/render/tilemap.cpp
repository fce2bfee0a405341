/*
 * Keeps the tiles in a map by cell, so that empty cells take no room, and reports each change to
 * the node itself, since the map is not a Drawn field.
 */
#include "engine/render/tilemap.h"

#include "engine/render/painter.h"

namespace Engine {

void Tilemap::SetTile(Vec2Int cell, const Sprite* sprite, Engine::Color tint) {
    if (sprite) {
        tiles[{cell.x, cell.y}] = {sprite, tint};
    } else {
        tiles.erase({cell.x, cell.y});
    }
    NoteChange();
}

const Sprite* Tilemap::GetTile(Vec2Int cell) const {
    const auto found = tiles.find({cell.x, cell.y});
    return found == tiles.end() ? nullptr : found->second.Sprite;
}

void Tilemap::Draw(Painter& painter) const {
    for (const auto& [cell, tile] : tiles) {
        // With cells of size 2, cell (-1, 0) spans x from -2 to 0.
        const Rect area = Rect::FromSize(Vec2(cell.first, cell.second) * CellSize.Get(), Vec2(CellSize));
        painter.DrawSprite(*tile.Sprite, area, {tile.Tint * Color});
    }
}

}  // namespace Engine

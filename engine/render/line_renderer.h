// A line through points of the world.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace Engine {

class LineRenderer : public Renderer {
public:
    // World positions: the node's own placement does not move them.
    std::vector<Vec2> Points;
    float Width = 0.1f;
    // Null draws a solid line.
    const Engine::Sprite* Sprite = nullptr;
    // Above 0, the sprite is repeated at this distance, as dots or arrows; otherwise it is stretched.
    float Spacing = 0;

    void Draw(Painter& painter) const override;
};

}  // namespace Engine

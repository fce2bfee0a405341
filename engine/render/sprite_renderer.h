// Draws a sprite in the world, with its pivot on the node.
#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(const Engine::Sprite* sprite = nullptr, Engine::Sorting sorting = {})
        : Sprite(sprite) {
        Sorting = sorting;
    }

    // Null draws nothing.
    const Engine::Sprite* Sprite;
    // In world units; absent for the sprite's own size. A sprite with a border stretches as nine slices.
    std::optional<Vec2> Size;
    bool FlipX = false;
    bool FlipY = false;
    bool Gray = false;
    bool Additive = false;

    void Draw(Painter& painter) const override;
};

}  // namespace Engine

// Draws a sprite in the world, with its pivot on the node.
#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    explicit SpriteRenderer(const Engine::Sprite* sprite = nullptr, Engine::Sorting sorting = {})
        : Sprite(this, sprite) {
        Sorting = sorting;
    }

    // Null draws nothing.
    Drawn<const Engine::Sprite*> Sprite;
    // In world units; absent for the sprite's own size. A sprite with a border stretches as nine slices.
    Drawn<std::optional<Vec2>> Size{this};
    Drawn<bool> FlipX{this, false};
    Drawn<bool> FlipY{this, false};
    Drawn<bool> Gray{this, false};
    Drawn<bool> Additive{this, false};

    void Draw(Painter& painter) const override;
    bool ReportsChanges() const override { return true; }
};

}  // namespace Engine

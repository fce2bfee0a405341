// Pictures that fill their node's rectangle.
#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/visual.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// A renderer with a rectangle, which the pointer can hit even while it is transparent.
class Graphic : public WithRect<Renderer> {
public:
    bool RaycastTarget = true;

    bool CatchesPointerAt(Vec2 worldPoint) const override {
        return RaycastTarget && GetRect().ContainsWorldPoint(worldPoint);
    }
};

class Image : public Graphic {
public:
    explicit Image(const Engine::Sprite* sprite = nullptr, Engine::Color color = Colors::White)
        : Sprite(this, sprite) {
        Color = color;
    }

    // Null draws nothing; Sprite::White() gives plain colour. One with a border stretches as nine slices.
    Drawn<const Engine::Sprite*> Sprite;
    // The size of one pixel of that border.
    Drawn<float> BorderScale{this, 1};
    // Fits the whole sprite inside the rectangle in place of stretching it.
    Drawn<bool> PreserveAspect{this, false};
    // Shows only this much of the sprite, from the left and from the bottom.
    Drawn<Vec2> Fill{this, Vec2(1)};
    Drawn<bool> Gray{this, false};
    Drawn<bool> Additive{this, false};

    // One pixel of the canvas for each of the sprite.
    void SetNativeSize();

    void Draw(Painter& painter) const override;
    // Its rectangle tells the node when it changes.
    bool ReportsChanges() const override { return true; }
};

// Shows the view of the camera that has the texture as its target.
class RawImage : public Graphic {
public:
    std::shared_ptr<RenderTexture> Texture;

    void Draw(Painter& painter) const override;
};

}  // namespace Engine

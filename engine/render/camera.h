// An orthographic camera, centred on its node. The main camera shows the whole tree on the screen; one with
// a target texture shows only its subject, wherever a RawImage displays that texture.
#pragma once

#include <memory>

#include "engine/scene/node.h"

namespace Engine {

class Camera;

// Joins a camera to the images that show its view. It holds no pixels: the view is drawn in place, at the
// window's own resolution and only while it is visible. Its size gives the view's proportions.
struct RenderTexture {
    int Width = 512;
    int Height = 1024;
    // Set by Camera::SetTargetTexture.
    Handle<Camera> Source{};
};

class Camera : public Component {
public:
    explicit Camera(float orthographicSize = 5) : OrthographicSize(orthographicSize) {}

    // The live camera without a target texture that was enabled last, or null.
    static Camera* Main();
    // The main camera's mapping. Without one, it is that of a default camera at the origin.
    static Affine MainWorldToScreen();

    // Half the height of the view, in world units.
    float OrthographicSize;
    Color Background = Colors::Black;
    // What it draws into its texture. When empty: its node's parent, with everything below that.
    Handle<Node> Subject;

    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);

    // Width over height.
    float Aspect() const;
    // The part of the world it sees.
    Rect View() const;
    Vec2 ScreenToWorldPoint(Vec2 screenPoint) const;
    Vec2 WorldToScreenPoint(Vec2 worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<RenderTexture> target;
};

}  // namespace Engine

// Keeps the texture that a camera draws into at the screen's proportions, within a limit.
#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "game/ui/widgets/prelude.h"

namespace Tamble::UI {

// On a camera's node.
class ResizeRawImageCamera : public Component {
public:
    void SetRenderTexture(std::shared_ptr<RenderTexture> texture);
};

// On a raw image's node.
class ResizeRawImage : public Component {
public:
    Vec2 MaxSize{1024, 1024};
    Handle<ResizeRawImageCamera> RenderCamera;

    void Resize();

protected:
    void OnEnable() override { Resize(); }
    void Start() override { Resize(); }
};

}  // namespace Tamble::UI

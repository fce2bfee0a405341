/*
 * Sizes a raw image's texture from the outermost rectangle above it, then hands the texture to the
 * camera.
 */
#include "game/ui/widgets/resize_raw_image.h"

#include "engine/ui/image.h"

namespace Tamble::UI {

void ResizeRawImageCamera::SetRenderTexture(std::shared_ptr<RenderTexture> texture) {
    if (Camera* camera = GetNode().Get<Camera>()) camera->SetTargetTexture(std::move(texture));
}

void ResizeRawImage::Resize() {
    const RawImage* const rawImage = GetNode().Get<RawImage>();
    if (!rawImage || !rawImage->Texture) return;

    Vec2 size{0};
    // The walk goes on to the root, so the last rectangle found wins, not the nearest.
    for (const Node* outer = &GetNode(); outer; outer = outer->Parent()) {
        if (const RectTransform* rect = outer->Get<RectTransform>()) size = rect->Size();
    }
    // With the default limit, 2048x1536 is scaled by 0.5 to 1024x768.
    if (size.x > MaxSize.x || size.y > MaxSize.y)
        size *= size.x > size.y ? MaxSize.x / size.x : MaxSize.y / size.y;
    // Rounding must not cost the longer side its last pixel.
    rawImage->Texture->Width = static_cast<int>(size.x + 0.001f);
    rawImage->Texture->Height = static_cast<int>(size.y + 0.001f);
    if (RenderCamera) RenderCamera->SetRenderTexture(rawImage->Texture);
}

}  // namespace Tamble::UI

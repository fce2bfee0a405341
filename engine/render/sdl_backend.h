// Shows draw lists in a window: through the graphics card when there is one, else drawn by the processor.
#pragma once

#include <memory>
#include <span>

#include "engine/render/draw_list.h"

struct SDL_Window;

namespace Engine {

// Owned by the window host, and destroyed before its window.
class SdlBackend {
public:
    static std::unique_ptr<SdlBackend> Create(SDL_Window* window);
    virtual ~SdlBackend() = default;

    // The size of the window in pixels.
    virtual Vec2Int OutputSize() const = 0;
    // Shows the list with its top left at `corner`, and plain bars around it. Only the `changed` parts of the
    // list, in its pixels, need be drawn anew, as the window shows the list's last frame elsewhere; a part
    // that covers the list draws all of the window.
    virtual void Present(DrawList& list, Vec2Int corner, std::span<const Rect> changed) = 0;
};

}  // namespace Engine

// Shows draw lists in a window: through the graphics card when there is one, else drawn by the processor.
#pragma once

#include <memory>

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
    // Shows the list with its top left at `corner`, and plain bars around it.
    virtual void Present(DrawList& list, Vec2Int corner) = 0;
};

}  // namespace Engine

#include "engine/host/display_queue.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace Engine {

DisplayQueue::DisplayQueue(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        display = info.info.x11.display;
}

// This reads what the server has sent, as SDL would, but asks nothing else of the connection.
bool DisplayQueue::MayHoldEvents() const {
    return !display || XPending(static_cast<Display*>(display)) > 0;
}

}  // namespace Engine

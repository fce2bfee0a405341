// Whether the window system has sent the window something that it has not read yet.
#pragma once

struct SDL_Window;

namespace Engine {

class DisplayQueue {
public:
    explicit DisplayQueue(SDL_Window* window);

    // False only when the connection to the display is known to hold no event: none in its queue, nor on
    // its way from the server. A window system that it cannot look into may always hold some.
    bool MayHoldEvents() const;

private:
    // The X11 connection, if the window has one.
    void* display = nullptr;
};

}  // namespace Engine

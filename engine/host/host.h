// What the game runs on: it supplies the time and the input of each frame, and shows the result.
// A program's `main` owns the one host.
#pragma once

namespace Engine {

class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host() = default;

    void RunFrame();
    void RunUntilQuit();
    // How long the last frame's update took, the wait before it and the drawing aside.
    double LastUpdateSeconds() const { return lastUpdate; }

protected:
    // Waits until the next frame is due, feeds in its input, and returns its length in seconds.
    virtual double BeginFrame() = 0;
    virtual void Present() = 0;

private:
    double lastUpdate = 0;
};

}  // namespace Engine

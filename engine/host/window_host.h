// Runs the game in a portrait window, with the machine's clock, mouse, keyboard and sound.
#pragma once

#include <memory>
#include <string>

#include "engine/host/host.h"

namespace Engine {

class WindowHost final : public Host {
public:
    // Throws IOException when there is no display.
    explicit WindowHost(const std::string& title);
    ~WindowHost() override;

private:
    double BeginFrame() override;
    void Present() override;

    struct Window;
    std::unique_ptr<Window> window;
};

}  // namespace Engine

// Runs the game in a portrait window, with the machine's clock, mouse, keyboard and sound.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/host/host.h"

namespace Engine {

class WindowHost final : public Host {
public:
    // Throws IOException when there is no display. The icon is a PNG file.
    WindowHost(const std::string& title, const std::filesystem::path& icon);
    ~WindowHost() override;

private:
    double BeginFrame() override;
    void Present() override;

    struct Window;
    std::unique_ptr<Window> window;
};

// Shows a message in a box of its own, and returns when the player closes it: for a failure that ends the
// game before its window could show it. Without a display it shows nothing.
void ShowMessageBox(const std::string& title, const std::string& message);

}  // namespace Engine

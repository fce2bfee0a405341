// The fixture for tests of screens: a loaded player, every template, and a finger on the real input path.
#pragma once

#include <string>

#include "game/ui/popups/popup_manager.h"
#include "tests/support/game/game_test.h"

namespace Testing {

class UiTest : public GameTest {
protected:
    void SetUp() override;
    // No test may log an error.
    void TearDown() override;

    static Brackmoor::Game::PopupManager& Popups() { return Brackmoor::Game::PopupManager::Instance(); }
    template <class Popup>
    static Popup& Open() {
        return Popups().OpenPopup<Popup>();
    }
    // A canvas under the popups.
    static Engine::Node& AddScreen();

    // A path may skip levels: "SimplePopup/buttonConfirm". Null when no such node shows.
    static Engine::Node* Shown(const std::string& path);
    // The first text at or below the node.
    static std::string TextOf(const std::string& path);
    static Engine::Vec2 PointOf(const std::string& path);
    static void Press(Engine::Vec2 point, double seconds = 0.04);
    // Lets whatever is opening or closing come to rest, before and after.
    static void Tap(const std::string& path);
    static void Settle() { RunSeconds(0.3); }
};

}  // namespace Testing

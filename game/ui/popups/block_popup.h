// The two popups that only keep the player's hands off: an unseen one, and one with a spinner.
#pragma once

#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class BlockPopup : public BasePopup {
public:
    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }
};

class LoadingPopup : public BasePopup {
public:
    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }
};

}  // namespace Brackmoor::Game

// The two popups that only keep the player's hands off: an unseen one, and one with a spinner.
#pragma once

#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class BlockPopup : public BasePopup {
public:
    static void Build(Node& root);
    bool IsDestroyClose() const override { return isDestroyClose; }
    bool IsDontTouchField() const override { return isDontTouchField; }

private:
    // Each copy's own, so that its template may choose otherwise.
    bool isDestroyClose = false, isDontTouchField = true;
};

class LoadingPopup : public BasePopup {
public:
    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }
};

}  // namespace Brackmoor::Game

// A reward box being opened. The result is true once it is open; the reward popup then closes this one.
#pragma once

#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class GachaBoxPopup : public BasePopup {
public:
    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }

    void Show(int boxId);
    void EndAnimation() { SetTaskResult(true); }

private:
    static constexpr const char *Ani_01 = "Show_wood", *Ani_02 = "Show_iron", *Ani_03 = "Show_gold";

    Animator* animator = nullptr;
};

}  // namespace Brackmoor::Game

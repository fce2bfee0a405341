// The menu of a battle: giving up, and the two sound switches. Time stands still while it is open.
#pragma once

#include <functional>

#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class MenuPopup : public BasePopup {
public:
    static void Build(Node& root);

    std::function<void()> OnClickedGiveupEvent;

    bool IsDestroyClose() const override { return false; }
    void Show();
    bool Hide() override;

protected:
    void Awake() override;

private:
    UIButton *buttonGiveUp = nullptr, *btnBGM = nullptr, *btnSFX = nullptr;
    Node *objectMuteBGM = nullptr, *objectMuteSFX = nullptr;
};

}  // namespace Brackmoor::Game

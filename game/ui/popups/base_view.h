// A panel inside a screen that opens and closes as a popup does, without the registry.
#pragma once

#include <string>

#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

class BaseView : public Component {
public:
    UIButton* ButtonClose = nullptr;
    bool DontPlaySound = false;
    // For both opening and closing; empty for the common pair.
    std::string SoundClipName;
    bool IsCheckClose = false;

    virtual void Open();
    virtual void Hide();
    virtual void OnClickClose() { Hide(); }
    bool IsOpen() const { return GetNode().ActiveSelf(); }

protected:
    void Awake() override;

private:
    void PlaySound(const char* common) const;
    Task<> PlayHide();
};

}  // namespace Brackmoor::Game

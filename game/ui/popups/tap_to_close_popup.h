// A popup that the player dismisses with a tap anywhere, once it has had its moment. The result is then true.
#pragma once

#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class TapToClosePopup : public BasePopup {
public:
    // Refused until the prompt shows.
    void OnClickClose() override;

protected:
    // Call it last in the layout, so that the touch area covers the rest.
    void BuildTouchArea(Node& content);
    // Starts a new result, and lets the player close the popup when `wait` is over, also when it fails. An
    // earlier wait ends.
    void HoldOpenDuring(std::function<Task<>()> wait);
    void HoldOpenFor(double realSeconds);
    bool IsBusy() const { return !objectTouch->ActiveSelf(); }

private:
    Task<> AllowCloseAfter(std::function<Task<>()> wait);

    Node* objectTouch = nullptr;
    TaskId holding{};
};

}  // namespace Brackmoor::Game

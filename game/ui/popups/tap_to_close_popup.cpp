/*
 * Holds a popup open until a wait is over. The active flag of `objectTouch` is the whole state: it
 * is the touch area, carries the prompt, and answers IsBusy. BuildTouchArea has to run before the
 * other methods, which use the pointer unchecked.
 */
#include "game/ui/popups/tap_to_close_popup.h"

#include "engine/core/type_name.h"
#include "engine/core/waits.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

void TapToClosePopup::BuildTouchArea(Node& content) {
    UIButton& touch = Kit::TouchArea(content, "objectTouch");
    touch.OnClick.Add([this] { OnClickClose(); });
    objectTouch = &touch.GetNode();
    Kit::TouchPrompt(*objectTouch, "textTouch");
    objectTouch->SetActive(false);
}

void TapToClosePopup::HoldOpenDuring(std::function<Task<>()> wait) {
    // Otherwise an earlier, shorter wait could allow the close during the new one.
    Stop(holding);
    objectTouch->SetActive(false);
    holding = Run(AllowCloseAfter(std::move(wait)));
    StartTasking();
}

void TapToClosePopup::HoldOpenFor(double realSeconds) {
    HoldOpenDuring([realSeconds] { return DelayReal(realSeconds); });
}

Task<> TapToClosePopup::AllowCloseAfter(std::function<Task<>()> wait) {
    co_await WithFailureLogged(wait, ShortTypeName(typeid(*this)));
    objectTouch->SetActive(true);
}

void TapToClosePopup::OnClickClose() {
    if (!IsBusy()) Choose(true);
}

}  // namespace Brackmoor::Game

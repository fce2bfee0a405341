/*
 * Opens and closes a panel in place: Open reactivates the node, and Hide starts a routine that
 * switches it off after the "Hide" clip.
 */
#include "game/ui/popups/base_view.h"

#include "game/ui/popups/base_popup.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {

void BaseView::Awake() {
    if (ButtonClose) ButtonClose->OnClick.Add([this] { OnClickClose(); });
}

void BaseView::Open() {
    PlaySound("Popup_On_05");
    // Switching it off first calls off a close that is still playing.
    GetNode().SetActive(false);
    GetNode().SetActive(true);
}

void BaseView::Hide() {
    if (IsOpen()) StartRoutine(PlayHide());
}

Task<> BaseView::PlayHide() {
    PlaySound("Popup_Off_05");
    // Waits in game time, where BasePopup waits in real time.
    co_await PlayHideClip(GetNode().Get<Animator>(), false);
    GetNode().SetActive(false);
}

void BaseView::PlaySound(const char* common) const {
    if (!DontPlaySound) SoundManager::Instance().PlayEffect(SoundClipName.empty() ? common : SoundClipName);
}

}  // namespace Brackmoor::Game

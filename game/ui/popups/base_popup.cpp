/*
 * Runs the life of a popup in two strands. Open activates the node, while Hide starts PlayHide as
 * a task that switches off or destroys the node once the clip has ended. Beside this, StartTasking
 * puts a fresh result in `taskResult`, AwaitResult waits on it, and SetTaskResult empties the slot
 * before completing it, so one showing gives one result at most. `showings` joins the strands: it
 * lets Choose notice that the popup has been shown again.
 */
#include "game/ui/popups/base_popup.h"

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "engine/ui/build.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {

void BasePopup::Awake() {
    ani = GetNode().Get<Animator>();
    if (ButtonClose) ButtonClose->OnClick.Add([this] { OnClickClose(); });
}

void BasePopup::Open() {
    ++showings;
    SoundManager& sound = SoundManager::Instance();
    if (!DontPlaySound) {
        if (SoundClipName.empty()) {
            sound.PlayPopupOpen();
        } else {
            sound.PlayEffect(SoundClipName);
        }
    }
    // Asked before Stop, because IsClosing only looks at whether `hiding` still runs.
    if (IsClosing() && ani) ani->Play("Show");
    Stop(hiding);
    ShieldFromClicks(false);
    GetNode().SetActive(true);
}

bool BasePopup::Hide() {
    // A second call during the close starts no second clip; on a hidden popup only the result
    // below is settled.
    if (IsOpen() && !IsClosing()) hiding = Run(PlayHide());
    // The waiter is released now, not after the clip. Following Choose the slot is already empty
    // and this does nothing.
    SetTaskResult(ResultWithoutChoice());
    return IsDestroyClose();
}

void BasePopup::HideAtOnce() {
    GetNode().SetActive(false);
    SetTaskResult(ResultWithoutChoice());
}

Task<> BasePopup::PlayHide() {
    SoundManager& sound = SoundManager::Instance();
    if (!DontPlayCloseSound) {
        if (CloseSoundClipName.empty()) {
            sound.PlayPopupClose();
        } else {
            sound.PlayEffect(CloseSoundClipName);
        }
    }
    ShieldFromClicks(true);
    co_await PlayHideClip(ani, true);

    ShieldFromClicks(false);
    GetNode().SetActive(false);
    if (IsDestroyClose()) GetNode().Destroy();
}

// The shield swallows the click itself, so that it reaches neither the popup nor what lies behind it.
void BasePopup::ShieldFromClicks(bool on) {
    if (on && !shield) {
        shield = &AddFill(GetNode(), "shield", Colors::Clear).GetNode();
        shield->Add<Button>();
    }
    if (shield) shield->SetActive(on);
}

void BasePopup::OnClickClose() {
    PopupManager::Instance().Close(*this);
}

void BasePopup::Choose(bool result, std::function<void()> action, bool close) {
    // The waiter or the action may call Open or StartTasking, and both raise the count. With 3
    // here and 4 after the action, the test fails and the new showing stays open.
    const int showing = showings;
    SetTaskResult(result);
    if (action) action();
    // Named with its class to bypass overrides: SimplePopup's own OnClickClose calls Choose and
    // would come back here.
    if (close && showing == showings) BasePopup::OnClickClose();
}

// The result is held aside, so that the close does not give the one without a choice.
void BasePopup::CloseThenChoose(bool result, std::function<void()> action) {
    const std::optional<CompletionSource<bool>> pending = std::exchange(taskResult, std::nullopt);
    BasePopup::OnClickClose();
    if (action) action();
    if (pending) pending->TrySetResult(result);
}

void BasePopup::StartTasking() {
    ++showings;
    // The new result is in place before the old waiter hears, so a waiter that asks again gets the
    // new one.
    const auto replaced = std::exchange(taskResult, CompletionSource<bool>());
    if (replaced) replaced->TrySetResult(ResultWithoutChoice());
}

void BasePopup::SetTaskResult(bool value) {
    if (const auto pending = std::exchange(taskResult, std::nullopt)) pending->TrySetResult(value);
}

Task<bool> BasePopup::AwaitResult() const {
    if (!taskResult) co_return false;
    co_return co_await taskResult->Wait();
}

// Both parameters are taken by value: the coroutine keeps them, and with them a lambda's captures,
// alive across its waits.
Task<> WithFailureLogged(std::function<Task<>()> sequence, std::string owner) {
    try {
        co_await sequence();
    } catch (const std::exception& error) {
        Log::Error(owner + " could not finish what it shows: " + error.what());
    }
}

Task<> PlayHideClip(Animator* animator, bool inRealTime) {
    if (!animator) co_return;
    animator->Play("Hide");
    const float length = animator->LengthOf("Hide");
    co_await (inRealTime ? DelayReal(length) : DelayGame(length));
    co_await EndOfFrame();
}

void ClosePopupButton::Awake() {
    UIButton* const button = GetNode().Get<UIButton>();
    BasePopup* const popup = GetNode().GetInParent<BasePopup>();
    // The call is virtual, so a popup that refuses or answers a close in its own way does so for
    // this button too.
    if (button && popup) button->OnClick.Add([popup] { popup->OnClickClose(); });
}

}  // namespace Brackmoor::Game

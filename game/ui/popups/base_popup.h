// The base of every window. PopupManager makes it from the template "Popups/<class name>" and owns it.
//
// A popup may offer one yes-or-no result for each showing. That result always comes: from the player's
// choice, or else when the popup is closed, shown anew or destroyed.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/completion_source.h"
#include "game/ui/widgets/ui_button.h"

namespace Brackmoor::Game {

class BasePopup : public Component {
public:
    // Set by the layout. An empty sound id stands for the common sound.
    UIButton* ButtonClose = nullptr;
    bool DontPlaySound = false, DontPlayCloseSound = false;
    std::string SoundClipName, CloseSoundClipName;
    bool IsCheckClose = false;

    // Whether closing destroys it, or only hides it until it is opened again.
    virtual bool IsDestroyClose() const { return true; }
    virtual bool IsDontTouchField() const { return true; }

    // Also calls off a close that is still playing.
    void Open();
    // Starts the close and answers IsDestroyClose. From then on it takes no clicks.
    virtual bool Hide();
    // Without sound or animation.
    void HideAtOnce();
    virtual void OnClickClose();
    bool IsOpen() const { return GetNode().ActiveSelf(); }
    bool IsClosing() const { return IsRunning(hiding); }

    void StartTasking();
    void SetTaskResult(bool value);
    // False at once when no result is pending.
    Task<bool> AwaitResult() const;

protected:
    void Awake() override;
    void OnDestroy() override { SetTaskResult(ResultWithoutChoice()); }

    virtual bool ResultWithoutChoice() const { return false; }
    // What a button does: gives the result, runs the action, and closes the popup, unless the waiter or the
    // action has shown it anew.
    void Choose(bool result, std::function<void()> action = {}, bool close = true);
    // The other order: the popup closes and the action runs before the waiter hears the result, so that what
    // the waiter does next finds both done.
    void CloseThenChoose(bool result, std::function<void()> action);

    // Null for a popup that does not animate. It plays "Show" on opening and "Hide" on closing.
    Animator* ani = nullptr;

private:
    Task<> PlayHide();
    void ShieldFromClicks(bool on);

    std::optional<CompletionSource<bool>> taskResult;
    int showings = 0;
    TaskId hiding{};
    Node* shield = nullptr;
};

// Runs a popup's own sequence (a reveal, a count, an animation) to its end, or to a failure, which is logged
// with its cause and `owner`'s name: the popup goes on, so that the player can still close it.
Task<> WithFailureLogged(std::function<Task<>()> sequence, std::string owner);

// Plays "Hide" on an animator, if there is one, and waits for its end in real or in game time.
Task<> PlayHideClip(Animator* animator, bool inRealTime);

// A button anywhere inside a popup that closes it.
class ClosePopupButton : public Component {
protected:
    void Awake() override;
};

}  // namespace Brackmoor::Game

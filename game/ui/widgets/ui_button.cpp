/*
 * Turns pointer events into the button's own, so that one press ends either as a click or as a
 * hold. A press marks the button as selected, plays its sound and starts a timer; the timer sets a
 * flag that the release and the click read. Setters for the label, dot and cover do nothing when
 * that part is null. UIButtonTween runs the same steps and adds a short shrink, undone on release,
 * on exit and when disabled.
 */
#include "game/ui/widgets/ui_button.h"

#include "engine/core/waits.h"
#include "engine/input/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/widgets/gray_scale_ui.h"
#include "game/ui/widgets/tamble_scroll_view.h"
#include "packages/localization/localization_text.h"

namespace Tamble::UI {

using Brackmoor::Game::GrayScaleUI;
using Brackmoor::Game::SoundManager;

namespace {

// How long a pressed button takes to shrink, and to grow back.
constexpr float PressSeconds = 0.05f;

}  // namespace

void UIButton::Awake() {
    if (!Label) Label = GetNode().GetInChildren<Text>();
}

void UIButton::SetInteractable(bool value) {
    isInteractable = value;
    SetCover(!value);
}

void UIButton::SetCover(bool show) {
    if (ButtonCover) ButtonCover->SetActive(show);
}

void UIButton::SetGrayScale(bool gray) {
    if (GrayScaleUI* grayScale = GetNode().Get<GrayScaleUI>()) grayScale->Set(gray);
}

void UIButton::SetText(std::string text) {
    if (Label) Label->SetText(std::move(text));
}

void UIButton::SetLocalTextLabel(std::string key) {
    using Korvin::Table::Extension::Localization::LocalizationText;
    if (Label) Label->GetNode().GetOrAdd<LocalizationText>().SetText(std::move(key));
}

void UIButton::SetRedDot(bool on) {
    if (ObjRedDot) ObjRedDot->SetActive(on);
}

void UIButton::OnPointerDown(PointerEvent& event) {
    if (!isInteractable) return;
    // So that the field can tell that a widget has taken the touch.
    EventSystem::SetSelected(&GetNode());
    OnPointerDownEvent.Raise(event.WorldPosition);

    SoundManager& sound = SoundManager::Instance();
    if (!DontPlaySound) {
        if (SoundClipName.empty()) {
            sound.PlayButton();
        } else {
            sound.PlayEffect(SoundClipName);
        }
    }
    OnStartHold();
}

// With the default of 0.2 s, a release after 0.15 s stops the timer and the click goes out. A
// release after 0.5 s has raised OnHold(true) at 0.2 s, raises OnHold(false) now, and gives no
// click.
void UIButton::OnStartHold() {
    Stop(holding);
    hasTriggered = false;
    if (HoldDuration > 0) holding = StartRoutine(AwaitHold());
}

Task<> UIButton::AwaitHold() {
    co_await DelayReal(HoldDuration);
    hasTriggered = true;
    OnHold.Raise(true);
}

void UIButton::OnPointerUp(PointerEvent&) {
    OnPointerUpEvent.Raise();
    Stop(holding);
    // The flag stays set until the next press, so a click that arrives after this release is still
    // held back.
    if (hasTriggered) OnHold.Raise(false);
}

void UIButton::OnPointerClick(PointerEvent&) {
    if (isInteractable && !hasTriggered) OnClick.Raise();
    EventSystem::SetSelected(nullptr);
}

void UIButton::OnDrag(PointerEvent& event) {
    Component* list = GetNode().GetInParent<ScrollRect>();
    if (!list) list = GetNode().GetInParent<TambleScrollView>();
    if (!list) return;
    // The selection moves to the list instead of being cleared, so TouchEvent still sees that a
    // widget has the touch.
    EventSystem::SetSelected(&list->GetNode());
    event.HandDragTo(list->GetNode());
}

void UIButtonTween::Awake() {
    UIButton::Awake();
    sizeNormal = transformScale->LocalScale();
}

// A button that hides under the finger hears no release.
void UIButtonTween::OnDisable() {
    scaling.Kill();
    transformScale->SetLocalScale(sizeNormal);
}

void UIButtonTween::OnPointerDown(PointerEvent& event) {
    UIButton::OnPointerDown(event);
    // Checked after the base call, because a listener of the press may have switched the button
    // off.
    if (Interactable() && IsLive()) ScaleTo(sizeNormal * ScaleSize);
}

void UIButtonTween::OnPointerUp(PointerEvent& event) {
    UIButton::OnPointerUp(event);
    ScaleTo(sizeNormal);
}

void UIButtonTween::ScaleTo(Vec2 scale) {
    // Two tweens at once would both write the node's scale.
    scaling.Kill();
    scaling = Tween::Scale(*transformScale, scale, PressSeconds).SetUnscaled();
}

}  // namespace Tamble::UI

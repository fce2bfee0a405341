// The game's button: click, press and hold, a press sound, a red dot, a cover and a grey look.
#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/text.h"
#include "game/ui/widgets/gray_scale_ui.h"
#include "game/ui/widgets/prelude.h"

namespace Tamble::UI {

class UIButton : public Component, public PointerHandler, public DragHandler {
public:
    // Set by the layout; any may be null. Without a label it takes the first text below it.
    Text* Label = nullptr;
    Node* ObjRedDot = nullptr;
    Node* ButtonCover = nullptr;
    bool DontPlaySound = false;
    std::string SoundClipName;
    // A press held this long, in real time, raises OnHold and does not click. 0 switches holding off.
    float HoldDuration = 0.2f;
    // Free for its owner.
    int ButtonId = 0;

    Event<> OnClick;
    // True when the hold is reached, and false when it ends.
    Event<bool> OnHold;
    // With the point of the world that was pressed.
    Event<Vec2> OnPointerDownEvent;
    Event<> OnPointerUpEvent;

    bool Interactable() const { return isInteractable; }
    // The cover shows while it is not.
    void SetInteractable(bool value);
    void SetCover(bool show);
    bool GetCover() const { return ButtonCover && ButtonCover->ActiveSelf(); }
    void SetGrayScale(bool gray);
    void SetText(std::string text);
    void SetLocalTextLabel(std::string key);
    void SetRedDot(bool on);
    void OnStartHold();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    // A list scrolls even when the finger starts on one of its buttons.
    void OnDrag(PointerEvent& event) override;

protected:
    void Awake() override;

private:
    Task<> AwaitHold();

    bool isInteractable = true;
    bool hasTriggered = false;
    TaskId holding{};
};

// Shrinks a node while it is pressed.
class UIButtonTween : public UIButton {
public:
    explicit UIButtonTween(Node& transformScale) : transformScale(&transformScale) {}

    float ScaleSize = 0.95f;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent&) override { ScaleTo(sizeNormal); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ScaleTo(Vec2 scale);

    Node* transformScale;
    Vec2 sizeNormal{1};
    Tween scaling;
};

}  // namespace Tamble::UI

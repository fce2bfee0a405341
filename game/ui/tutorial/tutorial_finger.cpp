/*
 * Builds an animated hand with a ripple under it and plays it in one of two ways.
 * PlayTouchBattleStart loops a tap beside the start button, while PlayPlaceUnit runs a routine
 * that presses on a slot and drags to the root's origin, over and over. Both call Stop first, so
 * the two never run together.
 */
#include "game/ui/tutorial/tutorial_finger.h"

#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

// PressSeconds is both the length of the "Place" clip and the delay of the drag, so the hand moves
// off just as the press is complete.
constexpr float PressSeconds = 0.5f, DragSeconds = 1.5f;
// Fitted to this game's start button: the finger stands beside its label and does not cover it.
constexpr Vec2 BesideLabel{230, -30};

}  // namespace

TutorialFinger& TutorialFinger::Build(Node& parent, std::string name, std::vector<Node*> slots,
                                      Node& startButton) {
    Node& root = AddRect(parent, std::move(name)).Place({0, 150}, {0, 0}).GetNode();
    TutorialFinger& finger = root.Add<TutorialFinger>();
    finger.transformsSlot = std::move(slots);
    finger.transformStartButton = &startButton;
    finger.transformFinger = &AddRect(root, "transformFinger").GetNode();

    Image& ripple = Kit::Icon(*finger.transformFinger, "ripple", "glow_round");
    ripple.GetRect().Place({0, 0}, {200, 200});
    Image& hand = Kit::Icon(*finger.transformFinger, "hand", "icon_finger");
    // With the sprite's own pivot at the origin, the hand scales and turns about the point where
    // the ripple is centred.
    hand.GetRect().Place({0, 0}, {180, 180}).SetPivot(hand.Sprite->Pivot);
    // Depth 0 is the raised hand (scale 1.15, no ripple) and depth 1 the full press (scale 0.92,
    // full ripple).
    const auto press = [&hand, &ripple](float depth) {
        hand.GetNode().SetLocalScale(Lerp(1.15f, 0.92f, depth));
        hand.GetNode().SetLocalRotation(Lerp(4.0f, 18.0f, depth));
        ripple.GetNode().SetLocalScale(depth);
    };

    finger.fingerAni = &finger.transformFinger->Add<Animator>();
    finger.fingerAni->AddClip("Place", {.Length = PressSeconds, .Pose = press});
    // The sine takes the depth from 0 to 1 and back to 0, so the loop has no jump at its seam.
    finger.fingerAni->AddClip("Action",
                              {.Length = 0.8f,
                               .Pose = [press](float t) { press(std::sin(std::numbers::pi_v<float> * t)); },
                               .Loop = true});
    finger.transformFinger->SetActive(false);
    return finger;
}

void TutorialFinger::Stop() {
    // The routine goes before the tween it waits for, so it cannot start another drag once this
    // one is killed.
    StopAllRoutines();
    drag.Kill();
    transformFinger->SetActive(false);
}

void TutorialFinger::PlayTouchBattleStart() {
    Stop();
    transformFinger->SetActive(true);
    fingerAni->Play("Action");
    transformFinger->SetPosition(RectTransform::Of(*transformStartButton).WorldRect().Center());
    // The offset is added in local units after the world position is set, so it scales with the
    // parent.
    transformFinger->SetLocalPosition(transformFinger->LocalPosition() + BesideLabel);
}

void TutorialFinger::PlayPlaceUnit() {
    Stop();
    transformFinger->SetActive(true);
    // Without slots there is nothing to pick from, and the finger is shown but stays where it is.
    if (!transformsSlot.empty()) StartRoutine(DoPlaceUnit());
}

// Runs until Stop ends it. A round takes 2 seconds, 0.5 for the press and 1.5 for the drag, and
// the same slot may come up twice running.
Task<> TutorialFinger::DoPlaceUnit() {
    while (true) {
        fingerAni->Play("Place");
        transformFinger->SetPosition(
            transformsSlot[Random::Shared().Next(static_cast<int>(transformsSlot.size()))]->Position());
        drag = Tween::LocalPosition(*transformFinger, {0, 0}, DragSeconds).SetDelay(PressSeconds);
        co_await drag.Wait();
    }
}

}  // namespace Brackmoor::Game

/*
 * Types a message into the speech box by real time and tells when it is done. DrawMessage places
 * and shows the box and starts the Type routine, whose id in typing is what IsEnd and AwaitEnd
 * watch.
 */
#include "game/stage/tutorial/tutorial_messenger.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/waits.h"
#include "engine/input/input.h"

namespace Brackmoor::Game {
namespace {

constexpr double SecondsPerCharacter = 0.045, EndDelayTime = 0.5;
// The tap that brought the message up must not also finish it.
constexpr double StartDelay = 0.03;

}  // namespace

void TutorialMessenger::DrawMessage(std::string message, int pos) {
    if (pos == 1) {
        SetTopPosition();
    } else if (pos == -1) {
        SetHighBottomPosition();
    } else {
        SetBottomPosition();
    }
    objNext->SetActive(false);
    GetNode().SetActive(true);
    textMessage->SetText(std::move(message));
    // Stops the typing of an earlier message, or two routines would both set the visible
    // characters.
    StopAllRoutines();
    typing = StartRoutine(Type());
}

Task<> TutorialMessenger::Type() {
    textMessage->MaxVisibleCharacters = 0;
    co_await DelayReal(StartDelay);

    // Twenty characters take 20 * 0.045 = 0.9 seconds, and after 0.45 seconds half of them show.
    // An empty text gives a length of 0, so the loop ends before it divides by it.
    const double length = static_cast<double>(Utf16Length(textMessage->GetText())) * SecondsPerCharacter;
    for (const double start = Time::Real(); Time::Real() - start < length && !Input::TouchBegan();
         co_await NextFrame()) {
        textMessage->MaxVisibleCharacters =
            static_cast<int>((Time::Real() - start) / length * textMessage->CharacterCount());
    }
    // Needed after both ways out of the loop: a touch leaves it early, and the last frame may fall
    // short of the full count.
    textMessage->MaxVisibleCharacters = Text::AllCharacters;
    co_await DelayReal(EndDelayTime);
    NextOn();
}

Task<> TutorialMessenger::AwaitEnd() const {
    return WaitUntil([this] { return IsEnd(); });
}

void TutorialMessenger::Hide() {
    textMessage->SetText({});
    GetNode().SetActive(false);
}

void TutorialMessenger::StandAt(float anchorY, float y) {
    GetRect().SetAnchor({0.5f, anchorY}).SetAnchoredPosition({0, y});
}

}  // namespace Brackmoor::Game

/*
 * Times a touch from beginning to end and raises one event if it was quick and long enough.
 */
#include "game/ui/widgets/swipe_detector.h"

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace Brackmoor::Game {

void SwipeDetector::SwipeUpdate() {
    const std::optional<Touch> touch = Input::GetTouch();
    if (!touch) return;
    if (touch->Phase == TouchPhase::Began) {
        startTouchPosition = touch->Position;
        swipeBeginTime = Time::Real();
    } else if (touch->Phase == TouchPhase::Ended && startTouchPosition) {
        // The exchange clears the start, so an end without a new beginning is ignored.
        Judge(touch->Position - *std::exchange(startTouchPosition, std::nullopt));
    }
}

void SwipeDetector::Judge(Vec2 stroke) const {
    if (Time::Real() - swipeBeginTime > OverTime || glm::length(stroke) <= SwipeThreshold) return;
    // The longer axis decides, and a tie counts as vertical.
    if (std::abs(stroke.x) > std::abs(stroke.y)) return OnSwipeHorizontal.Raise();
    (stroke.y > 0 ? OnSwipeVerticalUp : OnSwipeVerticalDown).Raise();
}

}  // namespace Brackmoor::Game

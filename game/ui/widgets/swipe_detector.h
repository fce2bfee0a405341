// Recognises a quick stroke of the finger. Its owner calls SwipeUpdate once a frame.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

class SwipeDetector {
public:
    // At least so many pixels, in at most so many real seconds.
    float SwipeThreshold = 50;
    float OverTime = 0.6f;

    Event<> OnSwipeHorizontal, OnSwipeVerticalUp, OnSwipeVerticalDown;

    void SwipeUpdate();

private:
    void Judge(Vec2 stroke) const;

    std::optional<Vec2> startTouchPosition;
    double swipeBeginTime = 0;
};

}  // namespace Brackmoor::Game

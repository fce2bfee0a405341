// The curves that tweens and clips move along.
#pragma once

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack };

// Maps 0 to 0 and 1 to 1, clamping t. The Back curves overshoot in between.
float Eased(Ease ease, float t);

}  // namespace Engine

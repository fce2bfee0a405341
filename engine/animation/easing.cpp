/*
 * Works out the curves from the progress `t` or, for the Out curves, as 1 minus an In shape of
 * what is left.
 */
#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

float PullBack(float t) {
    constexpr float overshoot = 1.70158f;
    // Below 0 until late in the curve: t = 0.5 gives about -0.088, so OutBack is at about 1.088
    // there.
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::InBack: return PullBack(t);
        case Ease::OutBack: return 1 - PullBack(rest);
    }
    return t;
}

}  // namespace Engine

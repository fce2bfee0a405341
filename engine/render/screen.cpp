/*
 * Holds the safe area and the target frame rate for the whole program; the setters store values as
 * given.
 */
#include "engine/render/screen.h"

namespace Engine::Screen {
namespace {

Rect safeArea{Vec2(0), Size};
int targetFrameRate = -1;

}  // namespace

Rect SafeArea() {
    return safeArea;
}

void SetSafeArea(const Rect& area) {
    safeArea = area;
}

int TargetFrameRate() {
    return targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    targetFrameRate = rate;
}

}  // namespace Engine::Screen

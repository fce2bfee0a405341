#include "engine/core/time.h"

#include <algorithm>
#include <atomic>

namespace Engine::Time {
namespace {

constexpr double LongestFrame = 1.0 / 3;

double game = 0;
std::atomic<double> real = 0;
float delta = 0;
float unscaledDelta = 0;
float timeScale = 1;
int suspensions = 0;
std::int64_t frameCount = 0;

}  // namespace

double Game() {
    return game;
}

float DeltaTime() {
    return delta;
}

double Real() {
    return real;
}

float UnscaledDeltaTime() {
    return unscaledDelta;
}

std::int64_t FrameCount() {
    return frameCount;
}

float Scale() {
    return timeScale;
}

void SetScale(float scale) {
    timeScale = std::max(scale, 0.0f);
}

Subscription Suspend() {
    ++suspensions;
    return Subscription([] { --suspensions; });
}

void Advance(double realSeconds) {
    ++frameCount;
    real = real + realSeconds;
    unscaledDelta = static_cast<float>(std::min(realSeconds, LongestFrame));
    delta = suspensions > 0 ? 0 : unscaledDelta * timeScale;
    game += delta;
}

}  // namespace Engine::Time

// The screen as the game sees it: always 1080 x 2160, y up from the bottom left. The window scales it.
#pragma once

#include "engine/core/geometry.h"

namespace Engine::Screen {

inline constexpr int Width = 1080;
inline constexpr int Height = 2160;
inline constexpr Vec2 Size{Width, Height};

enum class Orientation { Portrait, Landscape, AutoRotation };
inline constexpr Orientation CurrentOrientation = Orientation::Portrait;

// The part that nothing covers: the whole screen unless it has been set.
Rect SafeArea();
void SetSafeArea(const Rect& area);

// Frames a second; -1 until it is set, which a window takes for 60.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

}  // namespace Engine::Screen

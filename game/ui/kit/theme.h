// The colours and text styles of every screen.
#pragma once

#include <algorithm>

#include "engine/render/text_style.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

namespace Theme {

inline constexpr Color Outline = Color::Hex(0x2b2140);
// Text on cream.
inline constexpr Color Ink = Color::Hex(0x4a3a5e), FaintInk = Color::Hex(0x94795a);
// Text on dark plates.
inline constexpr Color Gold = Color::Hex(0xffc93c), Lilac = Color::Hex(0xd9c6ff), Good = Color::Hex(0x8fe36b),
                       Bad = Color::Hex(0xff7a6b);
// Behind a popup.
inline constexpr Color Dim = Outline.WithAlpha(0.72f), DeepDim = Outline.WithAlpha(0.92f);
// Behind a statue.
inline constexpr Color Stone = Color::Hex(0xd8d3e6);
// Tints a white button that cannot be used yet.
inline constexpr Color Muted = Color::Hex(0x9a93ad);

inline constexpr Vec2 ButtonSize{380, 128}, BannerSize{880, 170};

// No text on a screen shrinks below this to fit its box, unless it is set smaller; what is still too long
// then wraps, or ends in an ellipsis.
inline constexpr float SmallestText = 26;

// How far a text may shrink to fit its box.
inline constexpr float ShrunkenSize(float size, float share) {
    return std::min(size, std::max(size * share, SmallestText));
}

// Both shrink to fit their box.
inline TextStyle Outlined(float size) {
    return {.Size = size,
            .MinSize = ShrunkenSize(size, 0.5f),
            .Outline = {.Width = 0.11f, .Color = Outline, .Drop = 0.03f}};
}

inline TextStyle Plain(float size) {
    return {.Size = size, .MinSize = ShrunkenSize(size, 0.55f), .LineHeight = 1.32f};
}

// What the battle screen keeps free at the bottom, for the advert banner.
inline constexpr float BannerStrip = 72;

}  // namespace Theme

}  // namespace Brackmoor::Game

// Everything about a text's look but its words and its colour.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/font.h"

namespace Engine {

class Sprite;

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The point of a rectangle that an alignment names, as fractions from its bottom left.
constexpr Vec2 ToFraction(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

struct TextStyle {
    float Size = 40;
    // When above 0, the text shrinks as far as this to fit its box.
    float MinSize = 0;
    Alignment Align = Alignment::Center;
    // Whether lines break at the box's width. A text that may shrink does so before it breaks a word.
    bool Wrap = true;
    TextOutline Outline{};
    // The distance between lines, as a multiple of the font size.
    float LineHeight = 1.25f;
    // Whether tags are read; see rich_text.h.
    bool Rich = true;
    // Absent: the default font.
    std::optional<Engine::Font> Font{};
    // What <sprite=N> refers to.
    std::vector<const Sprite*> Sprites{};

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine

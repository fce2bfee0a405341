// A sprite before it is drawn: a complete SVG document, and how the game is to place the picture.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Content {

// A rectangle in a drawing's own units, y down.
struct ViewBox {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;
};

struct Sprite {
    std::string Name;
    // The file it comes from, for messages.
    std::string Source;
    std::string Document;
    int Width = 0;
    int Height = 0;
    // A fraction of the size, from the bottom left.
    std::array<float, 2> Pivot{0.5f, 0.5f};
    // Left, bottom, right and top, in pixels.
    std::array<int, 4> Border{};
    float PixelsPerUnit = 100;
    // The sprites of one group lose the empty margin that they all have. Without a group none is lost.
    std::string TrimGroup;
};

// The sprites of every atlas, by the atlas's name.
using Atlases = std::map<std::string, std::vector<Sprite>>;

}  // namespace Content

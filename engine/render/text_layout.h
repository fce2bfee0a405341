// A text shaped and broken into lines for a box. The result does not depend on the size it is shown at.
// Positions are in the units of the font size, y up, from the top left of the block of lines.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/text_style.h"

namespace Engine {

class TextLayout {
public:
    struct InlineSprite {
        const Engine::Sprite* Sprite;
        Rect Area;
        Color Tint;
        // How many characters come before it.
        int Character;
    };

    struct Rendering {
        Bitmap Pixels;
        // What the pixels cover.
        Rect Area;
    };

    // A side of `box` that is 0 sets no limit.
    TextLayout(std::string_view text, const TextStyle& style, const Font& font, Vec2 box);
    ~TextLayout();

    Vec2 Size() const;
    // After shrinking to fit.
    float FontSize() const;
    int LineCount() const;
    // Whether words that the box had no room for were left out, behind an ellipsis.
    bool IsCutShort() const;
    std::vector<InlineSprite> Sprites() const;
    std::optional<std::string> LinkAt(Vec2 point) const;

    // Draws the first `characters` characters at `scale` pixels to the unit. Empty when nothing shows.
    Rendering Render(float scale, const Color& color, int characters) const;

private:
    struct Lines;
    std::unique_ptr<Lines> lines;
};

}  // namespace Engine

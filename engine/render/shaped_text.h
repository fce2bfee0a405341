// A text's layout together with its rendered pictures, shared by all the labels that show the same thing.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/render/texture_pages.h"

namespace Engine {

class ShapedText {
public:
    struct Rendered {
        float Scale;
        Color Face;
        int Characters;
        Engine::Picture Picture;
        Rect Area;
    };

    ShapedText(std::string text, TextStyle style, Font font, Vec2 box);

    // Makes `shaped` the one for these words, style and box, unless it already is.
    static void Refresh(std::shared_ptr<ShapedText>& shaped, const std::string& text, const TextStyle& style,
                        Vec2 box);

    const TextLayout& Layout() const { return layout; }
    const std::vector<TextLayout::InlineSprite>& Sprites() const { return sprites; }

    // Unless it must be exact, a picture made for a scale nearby will do: a text that is growing or
    // shrinking is not rendered anew in every frame.
    const Rendered& Render(float scale, bool exact, const Color& face, int characters);
    // Without rendering: the picture that Render would answer if it has one, or else the latest of any scale.
    const Rendered* Find(float scale, bool exact, const Color& face, int characters);
    const Rendered* Latest(const Color& face, int characters);

private:
    std::string text;
    TextStyle style;
    Font font;
    Vec2 box;
    TextLayout layout;
    std::vector<TextLayout::InlineSprite> sprites;
    // The most recently used first.
    std::list<Rendered> rendered;
};

}  // namespace Engine

// The markup of texts:
//   <b> <i> <u> <color=#ffcc00> <size=40> <size=80%> <link="id">, each closed by </name>
//   <br>, <sprite=0>, <sprite name="icon_gold">; a sprite may add color=#rrggbb
//   <noparse>, whose text up to </noparse> is shown as it stands
// Anything else between angle brackets is shown as it stands, so no text is ever an error.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

struct RichText {
    struct Style {
        bool Bold = false;
        bool Italic = false;
        bool Underline = false;
        std::optional<Engine::Color> Color;
        // A multiple of the text's font size.
        float Scale = 1;
        std::optional<std::string> Link;
        // Set on a span of one placeholder character: a sprite's name, or its number in decimal.
        std::optional<std::string> Sprite;

        bool operator==(const Style&) const = default;
    };

    // A stretch of `Plain`, in bytes.
    struct Span {
        std::size_t Begin;
        std::size_t End;
        RichText::Style Style;
    };

    // `fontSize` is what absolute sizes are measured against.
    static RichText Parse(std::string_view markup, float fontSize);
    // One span, with no tags read.
    static RichText Literal(std::string_view text);
    // Markup that shows `text` as it stands, for a text from outside the game put into markup.
    static std::string Escape(std::string_view text);

    int CharacterCount() const;

    // Valid UTF-8, whatever the input was.
    std::string Plain;
    // In order, without gaps.
    std::vector<Span> Spans;
};

}  // namespace Engine

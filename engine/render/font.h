// How letters look: the typeface, and the outline around them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/color.h"

namespace Engine {

struct Font {
    // Family names separated by commas; a letter comes from the first that has it.
    std::string Family = "M PLUS 2,Noto Sans CJK JP";
    // 400 is regular, 700 bold.
    int Weight = 800;
    // A language tag such as "ja" or "zh-TW": it chooses the regional letter forms.
    std::string Language = "en";

    // The engine's typeface for a language tag ("ko", "zh-CN", "zh_TW", ...).
    static Font ForLanguage(const std::string& language);

    // The font of every text that has none of its own.
    static const Font& Default();
    static void SetDefault(Font font);
    // Counts the changes of the default font, which tells no text when it changes: what was measured or
    // drawn under another count is out of date.
    static std::uint64_t DefaultEdition();

    bool operator==(const Font&) const = default;
};

struct TextOutline {
    // How far it reaches beyond the letters, as a fraction of the font size; 0 for none.
    float Width = 0;
    Engine::Color Color = Colors::Black;
    // How much further it reaches below them, also as a fraction of the font size.
    float Drop = 0;

    bool operator==(const TextOutline&) const = default;
};

}  // namespace Engine

/*
 * Picks font families by language tag and holds the one font shared by texts without their own.
 * SetDefault replaces it and raises the count that DefaultEdition returns.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Engine {
namespace {

Font& DefaultFont() {
    static Font font;
    return font;
}

std::uint64_t defaultEdition = 0;

}  // namespace

Font Font::ForLanguage(const std::string& language) {
    Font font;
    font.Language = language;
    // "zh_TW" becomes "zh-tw", so the tests below need one spelling. The letter is unsigned
    // because std::tolower must not get a negative char.
    std::ranges::transform(language, font.Language.begin(), [](unsigned char letter) {
        return letter == '_' ? '-' : static_cast<char>(std::tolower(letter));
    });

    const std::string& tag = font.Language;
    // M PLUS has only the Japanese forms of some Chinese characters, so Chinese does not start from it.
    if (tag == "zh-tw" || tag == "zh-hk" || tag.starts_with("zh-hant")) {
        font.Family = "Noto Sans CJK TC";
    } else if (tag.starts_with("zh")) {
        // The traditional tags must be tested first, as this prefix matches them too.
        font.Family = "Noto Sans CJK SC";
    } else if (tag.starts_with("ko")) {
        font.Family = "M PLUS 2,Noto Sans CJK KR";
    }
    return font;
}

const Font& Font::Default() {
    return DefaultFont();
}

void Font::SetDefault(Font font) {
    // An equal font leaves the count alone, so nothing measured goes out of date.
    if (font == DefaultFont()) return;
    DefaultFont() = std::move(font);
    ++defaultEdition;
}

std::uint64_t Font::DefaultEdition() {
    return defaultEdition;
}

}  // namespace Engine

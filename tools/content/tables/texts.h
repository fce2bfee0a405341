// The texts of the game. Each topic is a file content/texts/<topic>.csv: a header that names StringId and the
// seven languages in any order, then one line for each key.
#pragma once

#include <array>

#include "tools/content/sources.h"

namespace Content {

// In the order of the joined file, which the game reads by position.
inline constexpr std::array<std::string_view, 7> LanguageCodes{"ko",    "en",    "pt", "es",
                                                               "zh-cn", "zh-tw", "ja"};
inline constexpr size_t English = 1;

struct Text {
    std::string Key;
    std::array<std::string, LanguageCodes.size()> Translations;
    std::string Topic;
    std::string Place;
};

std::vector<Text> ReadTexts(const fs::path& folder);

// The content of Localization.csv.
std::string JoinTexts(const std::vector<Text>& texts);

}  // namespace Content

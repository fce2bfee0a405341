/*
 * Turns text into a Color: what follows a '#' is read as hex digits, and other text is looked up
 * among the names, whatever its case. Text that fits neither gives nothing.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>
#include <utility>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Colors::White},
    {"black", Colors::Black},
    {"grey", Colors::Gray},
    {"gray", Colors::Gray},
    {"red", Colors::Red},
    {"green", Colors::Green},
    {"blue", Colors::Blue},
    {"cyan", Colors::Cyan},
    {"magenta", Colors::Magenta},
    {"yellow", Colors::Yellow},
    {"orange", Color::Hex(0xff8000)},
    {"purple", Color::Hex(0xa020f0)},
};

std::optional<Color> ParseDigits(std::string_view shortOrLong) {
    std::string digits;
    // Up to four digits are each doubled, so "f80" becomes "ff8800", and the next line makes it
    // opaque as "ff8800ff". A length of 5 or 7 never reaches 8 and fails.
    for (const char digit : shortOrLong) digits.append(shortOrLong.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    if (digits.size() != 8) return std::nullopt;

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing stops at the first character that is no hex digit, so only eight true digits reach
    // the end.
    if (std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseDigits(text.substr(1));
    const auto sameLetter = [](unsigned char given, char lower) { return std::tolower(given) == lower; };
    for (const auto& [name, color] : NamedColors) {
        if (std::ranges::equal(text, name, sameLetter)) return color;
    }
    return std::nullopt;
}

}  // namespace Engine

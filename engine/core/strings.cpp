/*
 * Trims, splits, compares and parses text, and converts between UTF-8 and code points. The
 * functions that read UTF-8 all go through TakeCodePoint, which shortens the view it is given, so
 * they agree on what is malformed and stop when the view is empty. Case changes and trimming know
 * ASCII alone.
 */
#include "engine/core/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// Bytes of multi-byte characters lie outside both letter ranges, so UTF-8 text stays intact.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

// Every comma is dropped as a group separator, so "+1,234.5" gives 1234.5 and "1,5" gives 15. The
// number must use up the whole text: "12px", an empty text and a value out of range give nothing.
template <class Number>
std::optional<Number> ParseReal(std::string_view text) {
    const std::string digits = ReplaceAll(WithoutPlusSign(Trim(text)), ",", "");
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() ? std::optional(value) : std::nullopt;
}

// Takes one code point off the front of the text, or else one malformed byte.
std::optional<char32_t> TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the sequence's length: none for ASCII, one for a
    // stray continuation byte, and three for 0xE2.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() + 1 < std::size_t(length)) return std::nullopt;

    // The shift binds before the mask. For E2 82 AC the mask is 0x0F, which leaves 2; the
    // followers then make it 0x82 and 0x20AC.
    char32_t point = lead & 0x7F >> length;
    for (const char next : text.substr(0, length - 1)) {
        // Only the lead byte is gone at this point, so the bytes after it are read again in their
        // own right.
        if ((next & 0xC0) != 0x80) return std::nullopt;
        point = point << 6 | (next & 0x3F);
    }
    // Refuses a point written in more bytes than it needs, such as C0 AF for 0x2F, as well as
    // surrogates and anything past the Unicode range.
    constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < shortest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    text.remove_prefix(length - 1);
    return point;
}

// Points above 0xFFFF take a surrogate pair. A malformed byte counts as one unit, like the
// replacement character.
std::size_t TakeUtf16Units(std::string_view& text) {
    return TakeCodePoint(text).value_or(Replacement) > 0xFFFF ? 2 : 1;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\v\f";
    text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
    // When nothing but space was there, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(space) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator, SplitOptions options) {
    std::vector<std::string> parts;
    // The bound includes the text's size, so with SplitOptions::None "a," gives "a" and "", and an
    // empty text gives one empty part.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start || options == SplitOptions::None) parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::to_string(fmt::join(parts, separator));
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text would match forever without advancing, so it leaves the text as it is.
    // Inserted text is not searched again.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string_view WithoutPlusSign(std::string_view text) {
    // "+-5" keeps its plus, so that it fails to parse instead of passing as -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += TakeCodePoint(text).value_or(Replacement);
    return points;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t point : codePoints) {
        // Counts the continuation bytes: 0x20AC passes two of the bounds, so it becomes E2 and the
        // two followers 82 and AC.
        const int followers = (point >= 0x80) + (point >= 0x800) + (point >= 0x10000);
        constexpr unsigned leads[] = {0, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(leads[followers] | point >> 6 * followers);
        for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
    }
    return text;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty()) {
        if (!TakeCodePoint(text)) return false;
    }
    return true;
}

std::string ValidUtf8(std::string bytes) {
    if (IsValidUtf8(bytes)) return bytes;
    return EncodeUtf8(DecodeUtf8(bytes));
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) units += TakeUtf16Units(text);
    return units;
}

std::string Utf16Prefix(std::string_view text, std::size_t units) {
    std::string_view rest = text;
    for (std::size_t taken = 0; !rest.empty();) {
        // The bytes before the next code point. A pair that doesn't fit is left out whole: a
        // letter and an emoji cut to 2 units give just the letter.
        const std::size_t length = text.size() - rest.size();
        taken += TakeUtf16Units(rest);
        if (taken > units) return std::string(text.substr(0, length));
    }
    return std::string(text);
}

}  // namespace Engine

// Helpers over UTF-8 texts. Letter case and white space mean those of ASCII.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

enum class SplitOptions { None, RemoveEmptyEntries };
std::vector<std::string> Split(std::string_view text, char separator,
                               SplitOptions options = SplitOptions::None);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The parsers take the whole text or nothing. White space around it and a plus sign are allowed.
std::string_view WithoutPlusSign(std::string_view text);

template <class Integer = int>
std::optional<Integer> ParseInteger(std::string_view text) {
    text = WithoutPlusSign(Trim(text));
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// These also allow commas between thousands.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// A malformed byte decodes as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
bool IsValidUtf8(std::string_view text);
// Bytes read as UTF-8 text, with each malformed byte as U+FFFD.
std::string ValidUtf8(std::string bytes);

// Lengths as a peer that counts in UTF-16 sees them.
std::size_t Utf16Length(std::string_view text);
std::string Utf16Prefix(std::string_view text, std::size_t units);

}  // namespace Engine

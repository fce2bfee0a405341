/*
 * Reads numbers, booleans and enum values from cell text. Numbers are first reduced to bare
 * digits, sign and point, and the standard parser must then consume all of the result. Text that
 * does not fit yields an empty optional rather than an exception.
 */
#include "packages/table/csv/cell_text.h"

#include <algorithm>
#include <charconv>

#include "engine/core/strings.h"
#include "packages/table/csv/csv_stream.h"

namespace Korvin::Table::TambleCsv::CellText {
namespace {

// The number as from_chars wants it: without a plus or thousands separators. Empty when it holds anything
// else.
std::string PlainNumber(std::string_view text, Thousands commas) {
    std::string plain = text.starts_with('-') ? "-" : "";
    // Removes one sign only; a second one fails the digit check below.
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    bool inWholePart = false, pastPoint = false;
    for (const char character : text) {
        // A comma is skipped only after a digit and before the point: "1,234.5" becomes "1234.5",
        // while ",5" and "1.2,3" are refused. The size of the groups is not checked.
        if (character == ',' && commas == Thousands::Allowed && inWholePart) continue;
        if (character != '.' && (character < '0' || character > '9')) return {};
        pastPoint |= character == '.';
        inWholePart = !pastPoint;
        plain += character;
    }
    return plain;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Thousands commas) {
    const std::string plain = PlainNumber(text, commas);
    Number value{};
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Stopping early is a refusal as well, which rules out "1.5" for an integer and "1.2.3" for a
    // float. Empty text and values out of range, such as 3000000000 for 32 bits, come back as
    // errors.
    if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string Without(std::string_view text, char unwanted) {
    std::string kept(text);
    std::erase(kept, unwanted);
    return kept;
}

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text, Thousands commas) {
    return ParseNumber<Integer>(text, commas);
}
// The template's body is visible only in this file, so callers can link against just these two
// types.
template std::optional<std::int32_t> ParseInteger(std::string_view, Thousands);
template std::optional<std::int64_t> ParseInteger(std::string_view, Thousands);

std::optional<float> ParseSingle(std::string_view text) {
    return ParseNumber<float>(text, Thousands::Allowed);
}

std::optional<bool> ParseBooleanWord(std::string_view text) {
    const std::string word = Engine::ToLower(text);
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::optional<std::int64_t> ParseEnum(std::string_view text, const EnumMembers& members) {
    // Commas separate names here, so they are refused within a number. The number need not belong
    // to a member.
    if (const auto number = ParseInteger<std::int32_t>(text, Thousands::Refused)) return number;
    std::int64_t combined = 0;
    for (const std::string_view name : IO::CutAtEvery(text, ',')) {
        const auto member = std::ranges::find(members, Engine::Trim(name), &EnumMembers::value_type::first);
        if (member == members.end()) return std::nullopt;
        // Values are joined bit by bit: names worth 1 and 4 give 5. One unknown name refuses the
        // whole text.
        combined |= member->second;
    }
    return combined;
}

}  // namespace Korvin::Table::TambleCsv::CellText

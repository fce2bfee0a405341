// The spellings of values in cells. Each parser answers nothing for a text it does not accept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvin::Table::TambleCsv::CellText {

std::string Without(std::string_view text, char unwanted);

enum class Thousands { Refused, Allowed };

// A sign and digits, with no spaces.
template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text, Thousands commas);
// The same with a decimal point; commas are thousands separators, and there is no exponent.
std::optional<float> ParseSingle(std::string_view text);
// "true" or "false" in any case.
std::optional<bool> ParseBooleanWord(std::string_view text);

using EnumMembers = std::vector<std::pair<std::string_view, std::int64_t>>;
// A number, or member names separated by commas, whose values are combined.
std::optional<std::int64_t> ParseEnum(std::string_view text, const EnumMembers& members);

}  // namespace Korvin::Table::TambleCsv::CellText

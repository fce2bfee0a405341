// The options of one read, and the marks that a row type may put on its members.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Korvin::Table::TambleCsv {

enum class EMissingMemberHandling { ERROR = 0, IGNORE = 1 };

struct CsvSerializerSettings {
    // What a header that does not fit the row type leads to.
    EMissingMemberHandling MissingMemberHandling = EMissingMemberHandling::ERROR;
    // The header row is the first line that begins with this cell.
    std::string FirstColumnName = "Id";
    // Not read: KorvinTableSetting says where the data begins.
    int SkipRowsAfterHeaderRow = 1;
    // Marks the header cells of comment columns.
    std::string SkipColumnPrefix = "~";
};

struct CsvConstraintAttribute {
    std::optional<std::int64_t> MinValue;
    std::optional<std::int64_t> MaxValue;
};

// A mark is a specialisation for the member:
//     template <> inline constexpr bool CsvIgnoreAttribute<&Monster::Cache> = true;
//     template <> inline constexpr CsvConstraintAttribute CsvConstraint<&Monster::Level>{1, 99};
template <auto Member>
inline constexpr bool CsvIgnoreAttribute = false;
template <auto Member>
inline constexpr CsvConstraintAttribute CsvConstraint{};

}  // namespace Korvin::Table::TambleCsv

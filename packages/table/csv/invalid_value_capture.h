// Collects the cells that could not be converted, so that a read reports them all in one warning. There is
// one list for the process: reads must not overlap.
#pragma once

#include <cstdint>
#include <string_view>

#include "packages/table/csv/csv_serializer_settings.h"

namespace Korvin::Table::TambleCsv::InvalidValueCapture {

void EnumParseFailed(std::string_view path, std::string_view type, std::string_view value);
void TryParseFailed(std::string_view path, std::string_view type, std::string_view value);
void ArrayParseFailed(std::string_view path, std::string_view type, std::string_view columnName,
                      std::string_view value);
void OutOfRange(std::string_view path, std::int64_t value, const CsvConstraintAttribute& range);

// Logs what has been collected, if anything, and forgets it. In spite of its name it never throws.
void ThrowIfHasValues();

}  // namespace Korvin::Table::TambleCsv::InvalidValueCapture

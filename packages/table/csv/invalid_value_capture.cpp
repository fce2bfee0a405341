/*
 * Turns conversion failures into lines of one shared string, which ThrowIfHasValues hands to the
 * table log and empties. It has to be called at the end of a read, or the lines turn up in the
 * warning of the next one.
 */
#include "packages/table/csv/invalid_value_capture.h"

#include <utility>

#include "engine/core/format.h"
#include "packages/table/csv/csv_errors.h"
#include "packages/table/table_log.h"

namespace Korvin::Table::TambleCsv::InvalidValueCapture {
namespace {

std::string errors;

template <class... Args>
void Record(const char* message, const Args&... args) {
    errors += Engine::Format(message, args...) + '\n';
}

// A bound that is not set shows as blank: a minimum of 1 without a maximum gives "1" and "".
std::string BoundText(std::optional<std::int64_t> bound) {
    return bound ? std::to_string(*bound) : "";
}

}  // namespace

void EnumParseFailed(std::string_view path, std::string_view type, std::string_view value) {
    Record(StringResources::EnumTryParseFailed, path, type, value);
}

void TryParseFailed(std::string_view path, std::string_view type, std::string_view value) {
    Record(StringResources::TryParseFailed, path, type, value);
}

void ArrayParseFailed(std::string_view path, std::string_view type, std::string_view columnName,
                      std::string_view value) {
    Record(StringResources::ArrayParseFailed, path, type, columnName, value);
}

void OutOfRange(std::string_view path, std::int64_t value, const CsvConstraintAttribute& range) {
    Record(StringResources::ValueOutOfRange, path, value, BoundText(range.MinValue),
           BoundText(range.MaxValue));
}

void ThrowIfHasValues() {
    if (errors.empty()) return;
    // The exchange empties the list before Warning is entered, so the same lines cannot be logged
    // twice.
    TableLog::Warning(std::string(StringResources::InvalidValuesExceptionHeadline) + '\n' +
                      std::exchange(errors, {}));
}

}  // namespace Korvin::Table::TambleCsv::InvalidValueCapture

/*
 * Turns the text of a cell, or of one piece of an array cell, into a value. ParseCell serves a
 * value with a cell to itself, ParseElement a piece that ReadArrayCell has cut. ParseElement only
 * answers nullopt on failure, and ReadArrayCell notes it, since the message quotes the whole cell.
 */
#include "packages/table/csv/columns.h"

#include "engine/core/strings.h"
#include "packages/table/csv/csv_stream.h"
#include "packages/table/csv/invalid_value_capture.h"
#include "packages/table/korvin_table_setting.h"

namespace Korvin::Table::TambleCsv::Model::Columns {

using CellText::Thousands;

template <class Integer>
IntegerColumn<Integer>::IntegerColumn(CsvConstraintAttribute range) : range(range) {
    // A bound wider than the column is cut to its width, as a cast to the column's type cuts it.
    for (std::optional<std::int64_t>* bound : {&this->range.MinValue, &this->range.MaxValue}) {
        // In a 32-bit column a MaxValue of 4294967297 becomes 1.
        if (*bound) *bound = static_cast<Integer>(**bound);
    }
}

template <class Integer>
std::optional<Integer> IntegerColumn<Integer>::ParseElement(std::string_view piece) const {
    // The range is not applied to a piece; only ParseCell looks at it.
    return CellText::ParseInteger<Integer>(piece, Thousands::Refused);
}

template <class Integer>
std::optional<Integer> IntegerColumn<Integer>::ParseCell(std::string_view cell) const {
    // Returns ahead of the range check, so an empty cell gives 0 even where the range is 1 to 99.
    if (cell.empty()) return 0;
    const std::string text = CellText::Without(cell, '"');
    const auto value = CellText::ParseInteger<Integer>(text, Thousands::Allowed);
    if (!value) {
        InvalidValueCapture::TryParseFailed(this->GetFullPath(), sizeof(Integer) == 4 ? "Int32" : "Int64",
                                            text);
    } else if (*value < range.MinValue.value_or(*value) || *value > range.MaxValue.value_or(*value)) {
        // Both bounds are inclusive: with 1 to 99, 99 is kept and 100 is noted and dropped. A
        // missing bound falls back on the value itself and so refuses nothing.
        InvalidValueCapture::OutOfRange(this->GetFullPath(), *value, range);
        return std::nullopt;
    }
    return value;
}

// The template's bodies are in this file alone, so each width in use needs its line here, paired
// with an extern declaration in the header.
template class IntegerColumn<std::int32_t>;
template class IntegerColumn<std::int64_t>;

std::optional<float> SingleColumn::ParseElement(std::string_view piece) const {
    return CellText::ParseSingle(piece);
}

std::optional<float> SingleColumn::ParseCell(std::string_view cell) const {
    if (cell.empty()) return 0.0f;
    const auto value = CellText::ParseSingle(cell);
    if (!value) InvalidValueCapture::TryParseFailed(GetFullPath(), "Single", cell);
    return value;
}

// An element has the general reading of a date, without the cell's turn to universal time: a stated zone
// gives the device's local time, and a time without one keeps no kind.
std::optional<Engine::DateTime> DateTimeColumn::ParseElement(std::string_view piece) const {
    const auto value = Engine::DateTime::TryParse(piece);
    return value && value->Kind == Engine::DateTimeKind::Utc ? value->ToLocalTime() : value;
}

std::optional<Engine::DateTime> DateTimeColumn::ParseCell(std::string_view cell) const {
    // Both spellings of no date return before the Kind is set to Utc below.
    if (cell.empty() || cell == "-") return Engine::DateTime();
    const std::string text = CellText::Without(cell, '"');
    auto value = Engine::DateTime::TryParse(text);
    if (!value) InvalidValueCapture::TryParseFailed(GetFullPath(), "DateTime", text);
    // A time without a zone is universal time.
    if (value) value->Kind = Engine::DateTimeKind::Utc;
    return value;
}

std::optional<bool> BooleanColumn::ParseElement(std::string_view piece) const {
    return CellText::ParseBooleanWord(piece);
}

std::optional<bool> BooleanColumn::ParseCell(std::string_view cell) const {
    if (cell.empty() || cell == "0" || cell == "1") return cell == "1";
    return CellText::ParseBooleanWord(cell);
}

std::optional<std::int64_t> ParseEnumCell(const IColumn& column, std::string_view type,
                                          const CellText::EnumMembers& members, std::string_view cell) {
    const std::string_view text = Engine::Trim(cell);
    // A blank cell is no error and leaves the enum at the row's default, whereas an empty number
    // cell writes 0.
    if (text.empty()) return std::nullopt;
    const auto value = CellText::ParseEnum(text, members);
    if (!value) InvalidValueCapture::EnumParseFailed(column.GetFullPath(), type, text);
    return value;
}

void ReadArrayCell(const IColumn& column, std::string_view elementType, bool keepSpaces,
                   std::string_view cell, const std::function<bool(std::string_view)>& add) {
    // Needed because cutting an empty text yields one empty piece, which an array of strings would
    // store as an element.
    if (cell.empty()) return;
    std::string text = CellText::Without(cell, '"');
    // Spaces go from inside the pieces too: "1 2" in an integer array is read as 12.
    if (!keepSpaces) std::erase(text, ' ');
    for (const std::string_view piece :
         IO::CutAtEvery(text, KorvinTableSetting::Required().CustomArraySegment())) {
        // A refused piece leaves no gap: from 1, x and 3 an integer array gets 1 and 3, and one
        // note. An empty piece that is refused is passed over silently.
        if (!add(piece) && !piece.empty()) {
            InvalidValueCapture::ArrayParseFailed(column.Table, elementType, column.Name, cell);
        }
    }
}

}  // namespace Korvin::Table::TambleCsv::Model::Columns

/*
 * Ties the columns of a row type to the cells of a header, then fills row objects through that
 * binding. The constructor makes one binder per column, BindColumnIndex lets the binders claim
 * header cells, and ReadRow has them write their values. BindColumnIndex must come before ReadRow,
 * because the binders carry the result from one to the other.
 */
#include "packages/table/csv/data_model.h"

#include <fmt/ranges.h>

#include "engine/core/format.h"
#include "packages/table/csv/csv_errors.h"

namespace Korvin::Table::TambleCsv::Model {
namespace {

// An empty list gives no text at all, message included. Names A and B give a line break, then the
// message with "\n- A, B" filled in.
template <class Names>
std::string Paragraph(const char* message, const Names& names) {
    return names.empty() ? "" : '\n' + Engine::Format(message, fmt::format("\n- {}", fmt::join(names, ", ")));
}

}  // namespace

DataModel::DataModel(const DataTypeMapper& mapper) : mapper(mapper) {
    for (const auto& column : mapper.Columns) binders.emplace_back(*column);
}

void DataModel::BindColumnIndex(IO::CsvHeaderReader reader, const CsvSerializerSettings& settings) {
    const auto unexpected = ConsumeHeader(reader, settings.SkipColumnPrefix);
    const auto unbound = UnboundMembers();
    if (unexpected.empty() && unbound.empty()) return;
    // The binders have taken their cells by now, so this setting drops only the complaint, not the
    // binding.
    if (settings.MissingMemberHandling == EMissingMemberHandling::IGNORE) return;
    throw CsvMissingMemberException(
        Engine::Format(StringResources::MissingMemberExceptionHeadline, mapper.DataType) +
        Paragraph(StringResources::RemainUnbindedColumn, unbound) +
        Paragraph(StringResources::UnexpectedHeader, unexpected));
}

void DataModel::ReadRow(void* row, std::span<const std::string_view> cells) const {
    for (const ColumnBinder& binder : binders) binder.BindValue(row, cells);
}

// Both loops advance one reader. The first ends once all binders are complete, which is at once
// when there are none, and the second judges what remains.
std::vector<std::string_view> DataModel::ConsumeHeader(IO::CsvHeaderReader& reader,
                                                       std::string_view skipPrefix) {
    std::vector<std::string_view> unexpected;
    const auto consumes = [&](ColumnBinder& binder) { return binder.TryConsumeHeader(reader); };
    // Among the columns, a comment's mark may stand anywhere in its cell.
    for (; reader.CanRead() && !std::ranges::all_of(binders, &ColumnBinder::IsBindCompleted);
         reader.MoveNext()) {
        const std::string_view cell = reader.Peek();
        if (cell.find(skipPrefix) != std::string_view::npos) continue;
        // The search stops at the first binder that takes the cell, so column order decides
        // between rivals.
        if (!std::ranges::any_of(binders, consumes)) unexpected.push_back(cell);
    }
    // After them it must come first, and an empty cell is no fault.
    for (; reader.CanRead(); reader.MoveNext()) {
        const std::string_view cell = reader.Peek();
        if (!cell.empty() && !cell.starts_with(skipPrefix)) unexpected.push_back(cell);
    }
    return unexpected;
}

std::vector<std::string> DataModel::UnboundMembers() const {
    std::vector<std::string> names;
    for (const ColumnBinder& outer : binders) {
        for (const ColumnBinder* binder : outer.Flatten()) {
            if (!binder->IsBindCompleted()) names.push_back(binder->FullName());
        }
    }
    return names;
}

}  // namespace Korvin::Table::TambleCsv::Model

// A column, and the header cells it was given in one file.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "packages/table/csv/column.h"
#include "packages/table/csv/csv_header_reader.h"

namespace Korvin::Table::TambleCsv::Model {

class ColumnBinder {
public:
    explicit ColumnBinder(const IColumn& column);

    bool IsBindCompleted() const { return index.has_value(); }
    std::string FullName() const { return column->GetFullPath(); }
    // This binder, then those inside it, depth first.
    std::vector<const ColumnBinder*> Flatten() const;

    // Binds the column if it begins at the reader's cell, and leaves the reader on the last cell it took.
    bool TryConsumeHeader(IO::CsvHeaderReader& reader);
    // Fills the member of `owner`. Throws ArgumentOutOfRangeException for a row that is too short.
    void BindValue(void* owner, std::span<const std::string_view> cells) const;

private:
    struct Range {
        std::size_t Start = 0;
        std::size_t Count = 0;
    };

    // Answers how many cells the children took.
    std::size_t BindChildren(const IO::CsvHeaderReader& reader);

    const IColumn* column;
    // Their ranges count from this binder's first cell.
    std::vector<ColumnBinder> children;
    std::optional<Range> index;
};

}  // namespace Korvin::Table::TambleCsv::Model

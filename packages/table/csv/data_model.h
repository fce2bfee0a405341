// A row type's columns, and their binding to the header of one file.
#pragma once

#include "packages/table/csv/column_binder.h"
#include "packages/table/csv/csv_serializer_settings.h"

namespace Korvin::Table::TambleCsv::Model {

// Made once per row type, and kept for the process.
struct DataTypeMapper {
    std::string DataType;
    std::vector<std::unique_ptr<IColumn>> Columns;
};

class DataModel {
public:
    explicit DataModel(const DataTypeMapper& mapper);

    // Throws CsvMissingMemberException when columns or header cells are left over, unless the settings allow
    // it.
    void BindColumnIndex(IO::CsvHeaderReader reader, const CsvSerializerSettings& settings);
    // `row` is an object of the mapper's type.
    void ReadRow(void* row, std::span<const std::string_view> cells) const;

private:
    // Answers the header cells that no column took.
    std::vector<std::string_view> ConsumeHeader(IO::CsvHeaderReader& reader, std::string_view skipPrefix);
    std::vector<std::string> UnboundMembers() const;

    const DataTypeMapper& mapper;
    std::vector<ColumnBinder> binders;
};

}  // namespace Korvin::Table::TambleCsv::Model

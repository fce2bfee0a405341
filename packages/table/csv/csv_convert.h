// Reads the text of a table file into rows. Main thread only.
//
// A row type lists its members with Boost.Describe, and each is the column of that name. A member may be a
// 32- or 64-bit integer, a float, a text, a DateTime, a bool or a described enum; a vector of those, written
// in one cell; a described record; or a std::list of anything, or a vector of records, with the header
// repeated per element.
#pragma once

#include "packages/table/csv/column_factory.h"
#include "packages/table/csv/data_model.h"
#include "packages/table/csv/invalid_value_capture.h"
#include "packages/table/korvin_table_setting.h"

namespace Korvin::Table::TambleCsv::CsvConvert {

// A fault in the file's shape is thrown. Cells that do not convert keep the row's default, and are logged.
template <class Row>
std::vector<Row> DeserializeArray(std::string_view text, const CsvSerializerSettings& settings = {}) {
    IO::CsvStream stream(text);
    const IO::CsvHeaderReader header(stream.GetHeaderRow(settings.FirstColumnName));
    static const Model::DataTypeMapper mapper{SimpleName<Row>(), Model::ColumnFactory::Create<Row>()};
    Model::DataModel model(mapper);
    model.BindColumnIndex(header, settings);

    stream.SetRow(KorvinTableSetting::Required().DataStartLine);
    std::vector<Row> rows;
    rows.reserve(stream.LinesLeft());
    while (stream.Read()) model.ReadRow(&rows.emplace_back(), stream.GetRowData());
    InvalidValueCapture::ThrowIfHasValues();
    return rows;
}

}  // namespace Korvin::Table::TambleCsv::CsvConvert

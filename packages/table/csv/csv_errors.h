// The errors and message texts of the CSV reader.
#pragma once

#include "engine/core/errors.h"

namespace Korvin::Table::TambleCsv {

// The errors below name this one as their base, so a handler for it takes them as well. It has to
// be declared first.
ENGINE_DECLARE_EXCEPTION(CsvConvertException, Engine::Exception, "The CSV text cannot be read.");
// Thrown by CsvStream when no line begins with the first column's name and a comma.
ENGINE_DECLARE_EXCEPTION(CsvNotFoundHeaderRowException, CsvConvertException, "There is no header row.");
// Depends on the row type alone and not on the file's contents: ColumnFactory throws it while it
// makes the columns.
ENGINE_DECLARE_EXCEPTION(UnexpectedColumnTypeException, CsvConvertException, "No column has this type.");
ENGINE_DECLARE_EXCEPTION(CsvMissingMemberException, CsvConvertException, "The header does not fit the row.");
ENGINE_DECLARE_EXCEPTION(CsvInvalidValuesException, CsvConvertException, "Some values are not valid.");

namespace StringResources {
inline constexpr const char* NotFoundHeaderRowIndex =
    "Header Row를 찾을 수 업습니다. (CsvSerializerSettings.FirstColumnName 값(default:\"Id\")을 "
    "확인해주세요.)";
// Filled with the member's path and its declared type, where an array of strings shows its
// element's name and "[]".
inline constexpr const char* UnexpectedColumnType = "알 수 없는 ColumnType입니다. path:{0}, type:{1}";
inline constexpr const char* MissingMemberExceptionHeadline = "{0}] 알 수 없는 Header가 존재합니다.";
inline constexpr const char* RemainUnbindedColumn =
    "CSV Header와 매칭되지 않는 TableData 필드가 존재합니다. {0}";
inline constexpr const char* UnexpectedHeader = "TableData에서 확인 할 수 없는 CSV Header가 있습니다. {0}";
inline constexpr const char* InvalidValuesExceptionHeadline = "유효하지 않은 값이 존재합니다.";
inline constexpr const char* EnumTryParseFailed = "[{0}] 알 수 없는 Enum 값입니다. enumType:{1}, value:[{2}]";
inline constexpr const char* TryParseFailed = "[{0}] {1}.TryParse에 실패했습니다. value:[{2}]";
// Names the table and the column separately, because ReadArrayCell hands over Table and Name and
// not the full path.
inline constexpr const char* ArrayParseFailed =
    "[{0}] 테이블의 {1}.TryParse에 실패했습니다. Column : [{2}], value:[{3}]";
inline constexpr const char* ValueOutOfRange = "[{0}] Range를 벗어났습니다. value:[{1}], range:({2} ~ {3})";
}  // namespace StringResources

}  // namespace Korvin::Table::TambleCsv

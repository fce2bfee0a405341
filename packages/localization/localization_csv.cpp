/*
 * Cuts the text into lines, finds the columns from the line of names, and then reads each line
 * against that header. An unknown language code or a missing key column refuses the whole file
 * before a row is read. A single row that does not fit is skipped instead, and the rest still
 * load.
 */
#include "packages/localization/localization_csv.h"

#include <span>

#include "engine/core/strings.h"
#include "packages/locale/languages.h"
#include "packages/localization/loc_log.h"
#include "packages/table/csv/csv_stream.h"

namespace Korvin::Table::Extension::Localization {
namespace {

using TambleCsv::IO::CutAtEvery;

// Codes[i] belongs to column FirstLanguageColumn + i, so the language columns must stand side by
// side.
struct Header {
    std::optional<std::size_t> IdColumn;
    std::optional<std::size_t> StringIdColumn;
    std::size_t FirstLanguageColumn = 0;
    std::vector<std::string> Codes;
};

std::string WithoutReturns(std::string_view text) {
    return Engine::ReplaceAll(text, "\r", "");
}

// The search ends at the line of types, which is known by its "int".
std::vector<std::string_view> HeaderCells(std::span<const std::string_view> lines) {
    // Cells are gathered from each line with "Id" before the types, so the column numbers hold
    // when just one such line is there.
    std::vector<std::string_view> cells;
    for (const std::string_view line : lines) {
        if (Engine::Contains(line, "int")) break;
        if (Engine::Contains(line, "Id")) std::ranges::copy(CutAtEvery(line, ','), std::back_inserter(cells));
    }
    return cells;
}

Header ReadHeader(std::span<const std::string_view> cells, std::string_view skipPrefix) {
    Header header;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const std::string cell = WithoutReturns(cells[column]);
        // Once the first language is found, each further column is taken as a code, skip prefix or
        // not. With the prefix "#", "Id,#Memo,StringId,#Note,EN,ko" gives key columns 0 and 2,
        // first language column 4, and the codes "en" and "ko".
        if (!header.Codes.empty()) {
            header.Codes.push_back(Engine::ToLower(cell));
        } else if (cell == "Id") {
            header.IdColumn = column;
        } else if (cell == "StringId") {
            header.StringIdColumn = column;
        } else if (header.IdColumn && header.StringIdColumn && !Engine::Contains(cell, skipPrefix)) {
            header.FirstLanguageColumn = column;
            header.Codes.push_back(Engine::ToLower(cell));
        }
    }
    return header;
}

std::string CleanText(std::string_view cell) {
    // The carriage return goes first: behind the closing quote of a line's last cell it would stop
    // the trimming. Quotes inside the text stay, and a cell of nothing but quotes becomes empty.
    std::string text = WithoutReturns(cell);
    text.erase(text.find_last_not_of('"') + 1);
    text.erase(0, text.find_first_not_of('"'));
    return text;
}

// A line without a numeric Id is no text: that also passes over the header.
void ReadRow(std::string_view line, const Header& header, Dto::DataMap& texts) {
    auto [cells, lastCell, quoteIsOpen] = TambleCsv::IO::CutAtCommas(line);
    cells.push_back(lastCell);
    // Both columns must be known here; ParseLocalizationCsv tests them before it reads rows.
    if (cells.size() <= std::max(*header.IdColumn, *header.StringIdColumn)) return;
    if (!Engine::ParseInteger(cells[*header.IdColumn])) return;

    Dto::LocalizationDto row;
    for (std::size_t index = 0;
         index < header.Codes.size() && header.FirstLanguageColumn + index < cells.size(); ++index) {
        row.Locales.push_back({header.Codes[index], CleanText(cells[header.FirstLanguageColumn + index])});
    }
    // The first row stays when a StringId is repeated, as emplace does not overwrite.
    texts.emplace(cells[*header.StringIdColumn], std::move(row));
}

}  // namespace

ParsedTexts ParseLocalizationCsv(std::string_view csvText, std::string_view skipColumnPrefix) {
    const std::vector<std::string_view> lines = CutAtEvery(csvText, '\n');
    const Header header = ReadHeader(HeaderCells(lines), skipColumnPrefix);

    std::string unknownCodes;
    for (const std::string& code : header.Codes) {
        if (!LanguageCodes::Languages::ContainsCode(code)) unknownCodes += '[' + code + "]\n";
    }
    const std::string problem =
        "존재하지 않는 국가코드가 있습니다.\n" + unknownCodes + "Google sheet를 확인해주세요.";
    const auto refuse = [&](const std::string& reason) {
        LocLog::Error(reason);
        return ParsedTexts{.Problem = problem};
    };
    // Codes stays empty until both key columns are found, so a file without one of them passes
    // this test and is refused below.
    if (!unknownCodes.empty()) return refuse(problem);
    if (!header.IdColumn) return refuse("[int ID] 값이 존재하지 않습니다. 테이블을 확인해주세요.");
    if (!header.StringIdColumn) return refuse("[StringId] 값이 존재하지 않습니다. 테이블을 확인해주세요.");

    Dto::DataMap texts;
    for (const std::string_view line : lines) ReadRow(line, header, texts);
    return {.Texts = std::move(texts)};
}

}  // namespace Korvin::Table::Extension::Localization

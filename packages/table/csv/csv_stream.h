// The text of one table file, cut into lines, with a cursor. The quoting rules are the table files' own and
// not those of standard CSV: stored files rely on every one of them.
#pragma once

#include <cstddef>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Korvin::Table::TambleCsv::IO {

struct CutLine {
    // The cells that end at a comma, with their quotes taken off.
    std::vector<std::string_view> Cells;
    // What follows the last comma, as it stands but for its leading spaces.
    std::string_view Rest;
    bool QuoteIsOpen = false;
};

// Cuts at the commas outside quotes. Within quotes, \" hides itself and the character after it.
CutLine CutAtCommas(std::string_view text);

// Cuts at every separator, whatever surrounds it, and keeps the empty pieces.
std::vector<std::string_view> CutAtEvery(std::string_view text, char separator);

class CsvStream {
public:
    // The text must outlive the stream. Empty lines are dropped, and no line number counts them.
    explicit CsvStream(std::string_view sourceText);

    // Both throw CsvNotFoundHeaderRowException.
    std::size_t FindHeaderRowIndex(std::string_view firstColumnName) const;
    std::string_view GetHeaderRow(std::string_view firstColumnName);

    // The next Read stands on that line, counted from 1.
    void SetRow(int count);
    bool Read();
    // The cells of the row that begins at the cursor, valid until the next call. Throws ArgumentException for
    // a quote that does not close.
    std::vector<std::string_view> GetRowData();

    // The lines from index skipRows + 2 on.
    std::span<const std::string_view> GetRows(std::size_t skipRows) const;
    std::size_t LinesLeft() const;

private:
    // A failure names `caller`, the reader of the row.
    std::string_view JoinRowLines(std::source_location caller);

    std::vector<std::string_view> lines;
    // The index of the line after the one the cursor stands on.
    std::size_t nextLine = 0;
    std::string joinedRow;
};

}  // namespace Korvin::Table::TambleCsv::IO

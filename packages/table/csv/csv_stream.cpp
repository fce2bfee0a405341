/*
 * Cuts a table file into lines, joins the lines of a row whose quotes span several, and cuts the
 * row into cells. The cursor nextLine stands one past the current line: SetRow places it, Read
 * advances it, and GetRowData takes the line before it, so a successful Read has to come first.
 * Cells are views into the source text or, for a joined row, into joinedRow, which the next joined
 * row overwrites.
 */
#include "packages/table/csv/csv_stream.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "packages/table/csv/csv_errors.h"
#include "packages/table/table_log.h"

namespace Korvin::Table::TambleCsv::IO {
namespace {

// What stands outside the first and the last quote is dropped.
std::string_view BetweenQuotes(std::string_view cell) {
    const std::size_t first = cell.find('"');
    // Quotes in between stay: x"ab"y gives ab, and "a""b" gives a""b.
    return first == std::string_view::npos ? cell : cell.substr(first + 1, cell.rfind('"') - first - 1);
}

bool HasOddQuotes(std::string_view line) {
    return std::ranges::count(line, '"') % 2 != 0;
}

// The text must not be empty. GetRowData keeps to this: a last cell that begins with a quote and
// is not left open holds at least one more character.
std::string_view WithoutLastCharacter(std::string_view text) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Of a three-byte
    // character the loop drops two and the line after it the first, so no broken character is
    // left.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (text.size() > 1 && continuesCharacter(text.back())) text.remove_suffix(1);
    text.remove_suffix(1);
    return text;
}

}  // namespace

CutLine CutAtCommas(std::string_view text) {
    CutLine line;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Moves the start along with the cursor through leading spaces. Trailing ones stay: "  a
        // ,b" gives "a " and a Rest of "b".
        if (at == start && text[at] == ' ') {
            ++start;
        } else if (line.QuoteIsOpen && text.substr(at).starts_with("\\\"")) {
            // Together with the loop's own step this passes three characters, so in "a\",b" the
            // comma is hidden and the text is one cell.
            at += 2;
        } else if (text[at] == '"') {
            line.QuoteIsOpen = !line.QuoteIsOpen;
        } else if (!line.QuoteIsOpen && text[at] == ',') {
            line.Cells.push_back(BetweenQuotes(text.substr(start, at - start)));
            start = at + 1;
        }
    }
    line.Rest = text.substr(start);
    return line;
}

std::vector<std::string_view> CutAtEvery(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The <= lets a last empty piece through: "a,b," gives three pieces, and an empty text gives
    // one. After the final piece start is one past the size, which ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

CsvStream::CsvStream(std::string_view sourceText) {
    const auto endsLine = [](char character) { return character == '\n' || character == '\r'; };
    for (auto start = sourceText.begin(); start != sourceText.end();) {
        const auto end = std::find_if(start, sourceText.end(), endsLine);
        // Also takes care of \r\n, whose second character ends an empty line. A line of spaces is
        // kept.
        if (end != start) lines.emplace_back(start, end);
        start = end == sourceText.end() ? end : end + 1;
    }
}

std::size_t CsvStream::FindHeaderRowIndex(std::string_view firstColumnName) const {
    // The comma keeps "Id" from matching a line that begins with "IdGroup,".
    const std::string opening = std::string(firstColumnName) + ',';
    const auto header = std::ranges::find_if(
        lines, [&](std::string_view line) { return Engine::Trim(line).starts_with(opening); });
    if (header == lines.end()) throw CsvNotFoundHeaderRowException(StringResources::NotFoundHeaderRowIndex);
    return static_cast<std::size_t>(header - lines.begin());
}

std::string_view CsvStream::GetHeaderRow(std::string_view firstColumnName) {
    nextLine = FindHeaderRowIndex(firstColumnName) + 1;
    return lines[nextLine - 1];
}

void CsvStream::SetRow(int count) {
    if (count < 1) throw Engine::ArgumentOutOfRangeException("count", "Lines are counted from 1.");
    nextLine = static_cast<std::size_t>(count - 1);
}

bool CsvStream::Read() {
    // Steps on even at the end, so nextLine can pass the number of lines; LinesLeft limits it for
    // that reason.
    return nextLine++ < lines.size();
}

std::vector<std::string_view> CsvStream::GetRowData() {
    CutLine row = CutAtCommas(JoinRowLines(std::source_location::current()));
    if (row.QuoteIsOpen) throw TableLog::Fatal(Engine::ArgumentException("invalid csv file format!"));
    // Unlike the others, a quoted last cell loses its last character whatever that is.
    row.Cells.push_back(row.Rest.starts_with('"') ? WithoutLastCharacter(row.Rest.substr(1)) : row.Rest);
    // Without the move the cells would be copied, as a member of a local is not moved on return by
    // itself.
    return std::move(row.Cells);
}

std::span<const std::string_view> CsvStream::GetRows(std::size_t skipRows) const {
    return std::span(lines).subspan(std::min(skipRows + 2, lines.size()));
}

std::size_t CsvStream::LinesLeft() const {
    return lines.size() - std::min(nextLine, lines.size());
}

// A row goes on over the following lines for as long as its quotes, escaped ones included, do not pair up.
std::string_view CsvStream::JoinRowLines(std::source_location caller) {
    const std::size_t firstLine = nextLine - 1;
    // A row on one line is returned as a view of the source, without touching joinedRow.
    if (!HasOddQuotes(lines.at(firstLine))) return lines[firstLine];
    joinedRow = lines[firstLine];
    // The first line has an odd number of quotes, so the next line with an odd number makes the
    // total even and ends the row. Lines with an even number lie inside the open quote. Read moves
    // the cursor along, so the next row begins after the last line joined.
    do {
        if (!Read()) {
            throw TableLog::Fatal(Engine::ArgumentException(
                                      Engine::Format("CSV 파일 읽기에 실패했습니다. line.{0}", firstLine)),
                                  caller);
        }
        // Puts back a line break, which is \n whatever the file used.
        joinedRow.append("\n").append(lines[nextLine - 1]);
    } while (!HasOddQuotes(lines[nextLine - 1]));
    return joinedRow;
}

}  // namespace Korvin::Table::TambleCsv::IO

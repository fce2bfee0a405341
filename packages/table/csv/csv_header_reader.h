// A cursor over the cells of a header row, which knows no quoting. The line must outlive it.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "packages/table/csv/csv_stream.h"

namespace Korvin::Table::TambleCsv::IO {

class CsvHeaderReader {
public:
    explicit CsvHeaderReader(std::string_view line) : tokens(CutAtEvery(line, ',')) {}
    // Over the parent's cells, beginning `offset` after its cursor.
    CsvHeaderReader(const CsvHeaderReader& parent, std::size_t offset) {
        const auto cells = parent.Slice(parent.index + offset, parent.Count());
        tokens.assign(cells.begin(), cells.end());
    }

    std::size_t Count() const { return tokens.size(); }
    std::size_t Index() const { return index; }
    bool CanRead() const { return index < tokens.size(); }
    std::string_view Peek() const { return tokens.at(index); }
    bool MoveNext(std::size_t step = 1) {
        index += step;
        return CanRead();
    }

    // At most `count` cells from `start` on.
    std::span<const std::string_view> Slice(std::size_t start, std::size_t count) const {
        const auto rest = std::span(tokens).subspan(std::min(start, tokens.size()));
        return rest.first(std::min(count, rest.size()));
    }
    // The cells from the cursor on.
    std::string GetRemainHeader(std::string_view separator) const {
        return fmt::format("{}", fmt::join(Slice(index, Count()), separator));
    }

private:
    std::vector<std::string_view> tokens;
    std::size_t index = 0;
};

}  // namespace Korvin::Table::TambleCsv::IO

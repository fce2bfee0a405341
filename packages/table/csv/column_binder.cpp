/*
 * Matches a tree of columns against a header row, then fills members from the cells of each data
 * row. TryConsumeHeader has to run first: it stores in a binder the range of cells it took, and
 * BindValue walks the same tree, narrowing the cells by that range at each level. A binder without
 * a range skips its member, which keeps what it had.
 */
#include "packages/table/csv/column_binder.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/format.h"

namespace Korvin::Table::TambleCsv::Model {

ColumnBinder::ColumnBinder(const IColumn& column) : column(&column) {
    for (const auto& child : column.Children) children.emplace_back(*child);
}

std::vector<const ColumnBinder*> ColumnBinder::Flatten() const {
    std::vector<const ColumnBinder*> all{this};
    for (const ColumnBinder& child : children) std::ranges::copy(child.Flatten(), std::back_inserter(all));
    return all;
}

bool ColumnBinder::TryConsumeHeader(IO::CsvHeaderReader& reader) {
    if (index) return false;
    const std::size_t start = reader.Index();
    const std::size_t width = children.empty() ? reader.Peek() == column->Name : BindChildren(reader);
    if (width == 0) return false;

    std::size_t count = width;
    // A collection goes on for as long as its group of cells repeats exactly: for A,B,A,B,A,B the
    // width is 2 and count grows from 2 to 6. Past the end the slice is shorter than width, which
    // ends the loop.
    while (column->IsArray &&
           std::ranges::equal(reader.Slice(start, width), reader.Slice(start + count, width))) {
        count += width;
    }
    index = {start, count};
    reader.MoveNext(count - 1);
    return true;
}

std::size_t ColumnBinder::BindChildren(const IO::CsvHeaderReader& reader) {
    IO::CsvHeaderReader inner(reader, 0);
    const auto consumes = [&](ColumnBinder& child) { return child.TryConsumeHeader(inner); };
    while (inner.CanRead() && std::ranges::any_of(children, consumes)) inner.MoveNext();
    return inner.Index();
}

void ColumnBinder::BindValue(void* owner, std::span<const std::string_view> cells) const {
    if (!index) return;
    if (index->Start + index->Count > cells.size()) {
        throw Engine::ArgumentOutOfRangeException(
            "cells", Engine::Format("The row that begins with \"{0}\" ends before the column {1}.{2}.",
                                    cells.front(), column->Table, FullName()));
    }
    cells = cells.subspan(index->Start, index->Count);
    void* member = column->Locate(owner);
    if (column->ReadsOneCell()) {
        column->Setter(member, cells.front());
    } else if (column->IsArray) {
        const ColumnBinder& element = children.front();
        column->Clear(member);
        // Each pass drops one element's cells, so six cells at two per element append three
        // elements.
        for (; !cells.empty(); cells = cells.subspan(element.index->Count)) element.BindValue(member, cells);
    } else {
        for (const ColumnBinder& child : children) child.BindValue(member, cells);
    }
}

}  // namespace Korvin::Table::TambleCsv::Model

// Reading the tables' lists in battle, where a fault in the content must not stop the play.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/common/prelude.h"
#include "game/data/rows.h"

namespace Brackmoor::Game {

using ActionList = std::vector<const Data::Actions*>;

// A name without a row is logged once: the first answers null, and the second leaves it out.
const Data::Actions* FindAction(const std::string& name);
ActionList FindActions(std::span<const std::string> names);

void ReportShortList(const std::string& rowName, std::size_t index);

// An entry of one of a row's lists. One that is missing is logged once, and reads as 0 or empty.
template <class Row, class T>
T FieldOf(const Row& row, const std::vector<T>& list, std::size_t index = 0) {
    if (index < list.size()) return list[index];
    ReportShortList(row.StringId, index);
    return {};
}

}  // namespace Brackmoor::Game

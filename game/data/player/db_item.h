// An amount of one item: an entry of the inventory, or a reward or cost on its way.
#pragma once

#include <algorithm>

#include <boost/describe/class.hpp>

namespace Brackmoor::Data {

struct DBItem {
    int Id = 0;
    int Count = 0;  // for a unit: 0 when it is only known, 1 when it is owned
    int Level = 0;

    bool operator==(const DBItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(DBItem, (), (Id, Count, Level))

// Adds the item's count to the entry of its id in a list that holds each id once, or appends the item when
// there is none; an entry keeps its level.
template <class Items>
void AddItemTo(Items& items, const DBItem& item) {
    const auto entry = std::ranges::find(items, item.Id, &DBItem::Id);
    if (entry == items.end()) {
        items.push_back(item);
    } else {
        entry->Count += item.Count;
    }
}

struct RewardInfo {
    int itemId = 0;
    int itemCount = 0;
};

}  // namespace Brackmoor::Data

// An amount of one item: an entry of the inventory, or a reward or cost on its way.
#pragma once

#include <boost/describe/class.hpp>

namespace Brackmoor::Data {

struct DBItem {
    int Id = 0;
    int Count = 0;  // for a unit: 0 when it is only known, 1 when it is owned
    int Level = 0;

    bool operator==(const DBItem&) const = default;
};
BOOST_DESCRIBE_STRUCT(DBItem, (), (Id, Count, Level))

struct RewardInfo {
    int itemId = 0;
    int itemCount = 0;
};

}  // namespace Brackmoor::Data

// The look-ups that the rules make in the saved state's lists, each of which holds a key at most once.
#pragma once

#include <algorithm>
#include <deque>
#include <vector>

namespace Brackmoor::Data {

inline bool Holds(const std::vector<int>& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

// False when the number was there already.
inline bool AddOnce(std::vector<int>& numbers, int number) {
    if (Holds(numbers, number)) return false;
    numbers.push_back(number);
    return true;
}

template <class Record, class Key>
Record* FindRecord(std::deque<Record>& records, Key Record::* key, const std::type_identity_t<Key>& value) {
    const auto found = std::ranges::find(records, value, key);
    return found == records.end() ? nullptr : &*found;
}

// The record with the key of `fresh`, which is appended when there is none.
template <class Record, class Key>
Record& FindOrAddRecord(std::deque<Record>& records, Key Record::* key, Record fresh) {
    Record* found = FindRecord(records, key, fresh.*key);
    return found ? *found : records.emplace_back(std::move(fresh));
}

}  // namespace Brackmoor::Data

// One loaded table: its rows in file order, found by Id or by StringId. Copies share the rows.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <boost/unordered/unordered_flat_set.hpp>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "packages/table/type_names.h"

namespace Korvin::Table::Data {

// "Stage.3.STAGE_3"
template <class Row>
std::string DisplayName(const Row& row) {
    return Engine::Format("{0}.{1}.{2}", SimpleName<Row>(), row.Id, row.StringId);
}

template <class Row>
class DataContainer {
public:
    using RowType = Row;

    DataContainer() = default;
    // `storage` keeps the rows alive. Throws ArgumentException when two of them share a key.
    explicit DataContainer(std::vector<const Row*> rowsInOrder, std::shared_ptr<const void> storage = nullptr)
        : storage(std::move(storage)), rows(std::move(rowsInOrder)) {
        dataMap.reserve(rows.size());
        stringMap.reserve(rows.size());
        for (const Row* row : rows) {
            if (!dataMap.insert(row).second) RefuseDuplicate(*row, "Id");
            if (!stringMap.insert(row).second) RefuseDuplicate(*row, "StringId");
        }
    }

    // Null when there is no such row.
    const Row* GetData(int id) const { return Find(dataMap, id); }
    const Row* GetData(std::string_view stringId) const { return Find(stringMap, stringId); }
    bool TryGetData(int id, const Row*& row) const { return (row = GetData(id)) != nullptr; }

    const std::vector<const Row*>& Values() const { return rows; }
    std::vector<const Row*> ToList() const { return rows; }
    std::size_t Count() const { return rows.size(); }

private:
    // Hashes and compares rows by one of their members, so that an index holds nothing but pointers.
    template <class Key, auto Member>
    struct ByKey {
        using is_transparent = void;
        static Key KeyOf(Key key) { return key; }
        static Key KeyOf(const Row* row) { return row->*Member; }
        std::size_t operator()(auto entry) const { return std::hash<Key>()(KeyOf(entry)); }
        bool operator()(auto a, auto b) const { return KeyOf(a) == KeyOf(b); }
    };
    template <class Key, auto Member>
    using Index = boost::unordered_flat_set<const Row*, ByKey<Key, Member>, ByKey<Key, Member>>;

    static const Row* Find(const auto& map, const auto& key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : *found;
    }

    [[noreturn]] static void RefuseDuplicate(const Row& row, const char* key) {
        throw Engine::ArgumentException(
            Engine::Format("The row {0} has the {1} of an earlier row.", DisplayName(row), key));
    }

    std::shared_ptr<const void> storage;
    std::vector<const Row*> rows;
    Index<int, &Row::Id> dataMap;
    Index<std::string_view, &Row::StringId> stringMap;
};

}  // namespace Korvin::Table::Data

// The rows of one row type that references may name, for the length of one load. An abstract row type gathers
// the rows of all the tables derived from it.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include <boost/describe/bases.hpp>

#include "packages/table/data/data_container.h"
#include "packages/table/data/diagnastic_reporter.h"
#include "packages/table/members.h"
#include "packages/table/table_log.h"

namespace Korvin::Table::Data::Internals {

template <class Row>
class ReferenceBinder {
public:
    using Rows = std::vector<const Row*>;

    // Throws ArgumentException for a key or a group that an earlier table has.
    template <class Derived>
    static void AddRange(const DataContainer<Derived>& table) {
        if constexpr (std::is_abstract_v<Row>) {
            Rows all = source ? source->ToList() : Rows();
            all.insert(all.end(), table.Values().begin(), table.Values().end());
            gathered = DataContainer<Row>(std::move(all));
            source = &gathered;
        } else {
            source = &table;
            groupMap.clear();
        }
        if constexpr (IGroupingData<Row>) AddGroups(table);
    }

    static void Release() {
        source = nullptr;
        gathered = {};
        groupMap.clear();
    }

    static DataContainer<Row> MakeContainer() {
        if (std::is_abstract_v<Row>) return gathered;
        throw TableLog::Fatal(Engine::InvalidOperationException(
            Engine::Format("{0} unexpected type!. {1}", "MakeContainer", FullName<Row>())));
    }

    // The three bindings report what they do not find, which is everything when the table was not loaded.
    static void Bind(const std::string& id, const Row*& target) {
        if (!id.empty()) target = Find(id, ". id:");
    }

    template <class Ids, class Targets>
    static void BindArray(const Ids& ids, Targets& targets) {
        targets.clear();
        for (const std::string& id : ids) targets.push_back(Find(id, " Array item. id:"));
    }

    template <class Targets>
    static void BindGroup(const std::string& group, Targets& targets) {
        if (group.empty()) return;
        if (const auto found = groupMap.find(group); found != groupMap.end()) {
            targets.assign(found->second.begin(), found->second.end());
            return;
        }
        if (IGroupingData<Row>) targets.clear();
        ReportMissing(" group. group:", group);
    }

private:
    template <class Derived>
    static void AddGroups(const DataContainer<Derived>& table) {
        std::map<std::string, Rows> groups;
        for (const Row* row : table.Values()) groups[row->GroupId].push_back(row);
        groupMap.merge(groups);
        if (groups.empty()) return;
        throw Engine::ArgumentException(
            Engine::Format("The group {0} of {1} is also in another table of {2}.", groups.begin()->first,
                           SimpleName<Derived>(), SimpleName<Row>()));
    }

    static const Row* Find(const std::string& id, const char* what) {
        const Row* row = source ? source->GetData(id) : nullptr;
        if (!row) ReportMissing(what, id);
        return row;
    }

    static void ReportMissing(const char* what, const std::string& name) {
        DiagnasticReporter::Report("not found " + SimpleName<Row>() + what + name);
    }

    static inline const DataContainer<Row>* source = nullptr;
    static inline DataContainer<Row> gathered;
    static inline std::map<std::string, Rows> groupMap;
};

class ReferenceBinderHelper {
public:
    // Registers a table under its row type and that type's abstract bases. It must stay in place until
    // Release.
    template <class Row>
    static void AddRange(const DataContainer<Row>& table) {
        AddAs<Row>(table);
    }

    static void Release() {
        for (const auto release : std::exchange(releaseActions, {})) release();
    }

private:
    template <class As, class Row>
    static void AddAs(const DataContainer<Row>& table) {
        releaseActions.push_back(&ReferenceBinder<As>::Release);
        ReferenceBinder<As>::AddRange(table);
        using Bases = boost::describe::describe_bases<As, boost::describe::mod_public>;
        boost::mp11::mp_for_each<Bases>([&]<class Descriptor>(Descriptor) {
            using Base = typename Descriptor::type;
            if constexpr (ITableData<Base> && std::is_abstract_v<Base>) AddAs<Base>(table);
        });
    }

    static inline std::vector<void (*)()> releaseActions;
};

}  // namespace Korvin::Table::Data::Internals

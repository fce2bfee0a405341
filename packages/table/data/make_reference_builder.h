// Finds a row type's reference pairs, also inside its nested records. A pair is a member that points at rows,
// such as `const Item* ItemRef`, and the text member of the same name without "Ref" that says which:
//
//     one text    -> one row      the row with that StringId
//     many texts  -> many rows    a row for each text
//     one text    -> many rows    the rows of the group with that GroupId
#pragma once

#include <algorithm>
#include <functional>
#include <typeindex>

#include "engine/core/strings.h"
#include "packages/table/data/reference_binder.h"

namespace Korvin::Table::Data::Internals {

template <class Row>
class MakeReferenceBuilder {
public:
    template <class Record>
    using Statements = std::vector<std::function<void(Record&)>>;

    // What binds one row, in the order the pairs were found. An unsound pair is reported and left out.
    static Statements<Row> Build() {
        const auto section = DiagnasticReporter::BeginSection(SimpleName<Row>() + " ReferenceBuild] ");
        return MakeReferenceBuilder().Walk<Row>();
    }

private:
    template <class Record>
    Statements<Record> Walk() {
        Statements<Record> list;
        if (std::ranges::count(path, std::type_index(typeid(Record))) > 0) {
            DiagnasticReporter::Report("recursive type!. " + FullName<Record>());
            return list;
        }
        path.emplace_back(typeid(Record));
        ForEachMember<Record>([&]<class Member>(Member) {
            using Type = MemberType<Record, Member>;
            if constexpr (RowReference<Type>) {
                AddPair<Record, Member>(list);
            } else if constexpr (DescribedRecord<BaseType<Type>>) {
                AddNested<Record, Member>(list);
            }
        });
        path.pop_back();
        return list;
    }

    template <class Record, class Member>
    void AddNested(Statements<Record>& list) {
        using Type = MemberType<Record, Member>;
        for (auto& statement : Walk<BaseType<Type>>()) {
            list.push_back([statement](Record& record) {
                if constexpr (Collection<Type>) {
                    std::ranges::for_each(record.*Member::pointer, statement);
                } else {
                    statement(record.*Member::pointer);
                }
            });
        }
    }

    template <class Record, class Target>
    static void AddPair(Statements<Record>& list) {
        const std::string sourceName = Engine::ReplaceAll(Target::name, "Ref", "");
        bool found = false;
        ForEachMember<Record>([&]<class Source>(Source) {
            if (sourceName == Source::name && !std::exchange(found, true))
                AddBinding<Record, Source, Target>(list);
        });
        if (!found) DiagnasticReporter::Report(std::string("not found reference source!. ") + Target::name);
    }

    template <class Record, class Source, class Target>
    static void AddBinding(Statements<Record>& list) {
        using From = MemberType<Record, Source>;
        using To = MemberType<Record, Target>;
        using Referenced = std::remove_cv_t<std::remove_pointer_t<BaseType<To>>>;
        using Binder = ReferenceBinder<Referenced>;
        if constexpr (!std::is_same_v<BaseType<From>, std::string>) {
            DiagnasticReporter::Report(Engine::Format("unknown source type!. source:{0} {1}. target:{2} {3}",
                                                      Source::name, FullName<From>(), Target::name,
                                                      FullName<To>()));
        } else if constexpr (Collection<From> && !Collection<To>) {
            DiagnasticReporter::Report(
                Engine::Format("unknown reference pair!. source:{0} {1}, target:{2} {3}", Source::name,
                               FullName<std::string>(), Target::name, SimpleName<Referenced>()));
        } else {
            list.push_back([](Record& record) {
                if constexpr (Collection<From>) {
                    Binder::BindArray(record.*Source::pointer, record.*Target::pointer);
                } else if constexpr (Collection<To>) {
                    Binder::BindGroup(record.*Source::pointer, record.*Target::pointer);
                } else {
                    Binder::Bind(record.*Source::pointer, record.*Target::pointer);
                }
            });
        }
    }

    std::vector<std::type_index> path;
};

}  // namespace Korvin::Table::Data::Internals

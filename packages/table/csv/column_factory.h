// Makes the columns of a row type from its Boost.Describe member list.
#pragma once

#include <algorithm>
#include <list>
#include <typeindex>

#include "engine/core/format.h"
#include "packages/table/csv/columns.h"
#include "packages/table/csv/csv_errors.h"
#include "packages/table/members.h"

namespace Korvin::Table::TambleCsv::Model {

// Builds the column tree by recursion: CreateMembers walks the members of a record, and
// CreateColumn makes the column of one member and goes on into its elements or its own members.
// Parent pointers stay good while lists grow or move, because each column is held by a unique_ptr.
class ColumnFactory {
public:
    using ColumnList = std::vector<std::unique_ptr<IColumn>>;

    // Throws UnexpectedColumnTypeException for a member that no cell can fill.
    template <class Row>
    static ColumnList Create() {
        return ColumnFactory(SimpleName<Row>()).CreateMembers<Row>(nullptr);
    }

private:
    explicit ColumnFactory(std::string table) : table(std::move(table)) {}

    template <class Record>
    ColumnList CreateMembers(const IColumn* parent) {
        ColumnList columns;
        // Held only while this record's members are walked. A record type may therefore appear in
        // two sibling members, but not inside itself.
        enclosing.emplace_back(typeid(Record));
        ForEachMember<Record>([&]<class Member>(Member) {
            using Type = MemberType<Record, Member>;
            // A member skipped here never reaches Choose, so its type cannot make Create throw.
            if constexpr (!std::is_const_v<Type> && !CsvIgnoreAttribute<Member::pointer> &&
                          !RowReference<Type>) {
                columns.push_back(CreateColumn<Type>(Member::name, parent, CsvConstraint<Member::pointer>));
                // Captures nothing, so it converts to the plain function pointer in Locate. The
                // owner must point to a Record, as the cast from void* checks nothing.
                columns.back()->Locate = [](void* owner) -> void* {
                    return &(static_cast<Record*>(owner)->*Member::pointer);
                };
            }
        });
        enclosing.pop_back();
        return columns;
    }

    template <class T>
    std::unique_ptr<IColumn> CreateColumn(const char* name, const IColumn* parent,
                                          CsvConstraintAttribute range) {
        std::unique_ptr<IColumn> column = Choose<T>(range);
        // A collection of what no cell can fill is named itself.
        if constexpr (Collection<T>) {
            // The element is tried before it is built: the nested CreateColumn would otherwise
            // throw first, with the element's type in the message.
            if (column && !Choose<typename T::value_type>(range)) column = nullptr;
        }
        if (!column) {
            const std::string path = parent && !parent->IsArray ? parent->GetFullPath() + '.' + name : name;
            throw UnexpectedColumnTypeException(
                Engine::Format(StringResources::UnexpectedColumnType, path, DeclaredName<T>()));
        }
        // Name and Parent must be set before the children are made, since a failure further down
        // reads them through GetFullPath.
        column->Name = name;
        column->Parent = parent;
        column->Table = table;
        if constexpr (Collection<T>) {
            column->IsArray = true;
            // The element shares the collection's name, because that is what the binder compares
            // with each header cell.
            IColumn& elements = *column->Children.emplace_back(
                CreateColumn<typename T::value_type>(name, column.get(), range));
            // ArrayColumn adds its elements itself, so theirs has no Locate. For the others the
            // address from emplace_back has to be filled before the next element is appended, as a
            // vector may move its contents; BindValue works in that order.
            if constexpr (!IsValueArray<T>()) {
                elements.Locate = [](void* list) -> void* { return &static_cast<T*>(list)->emplace_back(); };
            }
        } else if constexpr (DescribedRecord<T>) {
            column->Children = CreateMembers<T>(column.get());
        }
        return column;
    }

    // Answers null for a type that no column fits. The order of the tests counts: a vector of
    // integers is taken by ArrayColumn before Collection is asked, while a std::list of integers
    // goes on to ListColumn.
    template <class T>
    std::unique_ptr<IColumn> Choose(CsvConstraintAttribute range) const {
        using namespace Columns;
        if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>) {
            return std::make_unique<IntegerColumn<T>>(range);
        } else if constexpr (std::is_same_v<T, float>) {
            return std::make_unique<SingleColumn>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return std::make_unique<StringColumn>();
        } else if constexpr (std::is_same_v<T, Engine::DateTime>) {
            return std::make_unique<DateTimeColumn>();
        } else if constexpr (std::is_same_v<T, bool>) {
            return std::make_unique<BooleanColumn>();
        } else if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            return std::make_unique<EnumColumn<T>>();
        } else if constexpr (IsValueArray<T>()) {
            return std::make_unique<ArrayColumn<typename T::value_type>>();
        } else if constexpr (Collection<T>) {
            return std::make_unique<ListColumn<T>>();
        } else if constexpr (DescribedRecord<T>) {
            // A record that contains itself would need a header without end.
            const bool containsItself = std::ranges::count(enclosing, std::type_index(typeid(T))) > 0;
            // For a record Node with a std::list of Node, enclosing already holds Node when the
            // element is tried, so the answer is null and Create throws.
            return containsItself ? nullptr : std::make_unique<ClassColumn>();
        } else {
            return nullptr;
        }
    }

    // An array by its element, as in "double[]".
    template <class T>
    static std::string DeclaredName() {
        if constexpr (IsValueArray<T>()) return DeclaredName<typename T::value_type>() + "[]";
        return SimpleName<T>();
    }

    template <class T>
    static constexpr bool IsValueArray() {
        // mp_similar compares the template and not its arguments, so int stands for any element
        // here. The test also guards value_type, which a plain number does not have.
        if constexpr (boost::mp11::mp_similar<T, std::vector<int>>::value) {
            return !Collection<typename T::value_type> && !DescribedRecord<typename T::value_type>;
        }
        return false;
    }

    std::string table;
    // The record types from the row down to the one being walked, innermost last.
    std::vector<std::type_index> enclosing;
};

}  // namespace Korvin::Table::TambleCsv::Model

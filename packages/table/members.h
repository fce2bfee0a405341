// What the package needs to know about a row type and its members.
#pragma once

#include <concepts>
#include <list>
#include <string>
#include <type_traits>
#include <vector>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Korvin::Table {

template <class T>
concept ITableData = requires(const T& row) {
    { row.Id } -> std::same_as<const int&>;
    { row.StringId } -> std::same_as<const std::string&>;
};

// A row type whose rows form named groups.
template <class T>
concept IGroupingData = requires(const T& row) {
    { row.GroupId } -> std::same_as<const std::string&>;
};

template <class T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

template <class T>
concept Collection =
    boost::mp11::mp_similar<T, std::vector<int>>::value || boost::mp11::mp_similar<T, std::list<int>>::value;

template <class T>
struct BaseTypeOf {
    using Type = T;
};
template <Collection T>
struct BaseTypeOf<T> {
    using Type = typename T::value_type;
};
// A collection's element type, or else the type itself.
template <class T>
using BaseType = typename BaseTypeOf<T>::Type;

// `const Row*`, or a collection of those. It is no column: it is filled once every table has been read.
template <class T>
concept RowReference = std::is_pointer_v<BaseType<T>> && ITableData<std::remove_pointer_t<BaseType<T>>>;

template <class Record, class Member>
using MemberType = std::remove_reference_t<decltype(std::declval<Record&>().*Member::pointer)>;

// Calls `visit` with the descriptor of each data member, in declaration order, inherited ones first.
template <class Record, class Visit>
void ForEachMember(Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<Record, mod_any_access | mod_inherited>>(visit);
}

}  // namespace Korvin::Table

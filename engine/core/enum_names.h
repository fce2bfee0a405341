// The names of an enum's members, from its BOOST_DESCRIBE_ENUM line.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/strings.h"

namespace Engine {

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

template <class Enum>
struct EnumMember {
    std::string_view Name;
    Enum Value;
};

template <DescribedEnum Enum>
const std::vector<EnumMember<Enum>>& EnumMembersOf() {
    static const auto members = []<template <class...> class List, class... D>(List<D...>) {
        return std::vector<EnumMember<Enum>>{{D::name, D::value}...};
    }(boost::describe::describe_enumerators<Enum>());
    return members;
}

// A value without a name is written as its number.
template <DescribedEnum Enum>
std::string EnumName(Enum value) {
    for (const auto& member : EnumMembersOf<Enum>()) {
        if (member.Value == value) return std::string(member.Name);
    }
    return std::to_string(static_cast<long long>(value));
}

// From a member's name, or from any number.
template <DescribedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view text, bool ignoreCase = false) {
    text = Trim(text);
    for (const auto& member : EnumMembersOf<Enum>()) {
        if (ignoreCase ? EqualsIgnoreCase(member.Name, text) : member.Name == text) return member.Value;
    }
    const auto number = ParseInteger<std::underlying_type_t<Enum>>(text);
    return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

}  // namespace Engine

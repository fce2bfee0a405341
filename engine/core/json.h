// JSON to and from records, by their BOOST_DESCRIBE_STRUCT line. It also maps numbers, texts, enums (as
// numbers; names are read too), dates, points, optionals, smart pointers, sequences and maps.
//
// Reading is as tolerant as servers need: member names in any case, numbers in quotes, unknown members
// ignored, and a missing or null member left at its default. Anything else is a JsonException naming the
// place. A type with a form of its own has the members `Json WriteJson() const` and `void ReadJson(const
// JsonPlace&)`.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/errors.h"
#include "engine/core/type_name.h"

namespace Engine {

using Json = nlohmann::ordered_json;

// Copying, comparing and writing a document recurse, so every reader of outside JSON stops at this depth.
constexpr int DeepestJsonNesting = 200;

ENGINE_DECLARE_EXCEPTION(JsonNestingException, JsonException, "The JSON is nested too deeply.");

// Throws JsonException with the line and column, or JsonNestingException past DeepestJsonNesting.
Json ParseJson(std::string_view text);
// Null when the text is not JSON or is nested too deeply.
std::optional<Json> TryParseJson(std::string_view text);
// On one line, unless an indent is given. Malformed UTF-8 is replaced.
std::string DumpJson(const Json& json, int indent = -1);

// A value being read, and the way to it from the top of its document.
struct JsonPlace {
    const Json& Value;
    const JsonPlace* Parent = nullptr;
    std::string Step = "$";

    // From the top: "$.AppVersions.1.0.0.Resources".
    std::string Path() const;
    [[noreturn]] void Fail(std::string_view expected) const;
    std::vector<JsonPlace> Elements() const;
    std::vector<std::pair<std::string, JsonPlace>> Members() const;
    // The member of that name in any case, unless it is missing or null.
    std::optional<JsonPlace> Member(std::string_view name) const;

    bool AsBool() const;
    std::int64_t AsInteger(std::int64_t min, std::uint64_t max) const;
    double AsReal() const;
    std::string AsText() const;
    DateTime AsDateTime() const;
    TimeSpan AsTimeSpan() const;
};

namespace Detail {

template <class T>
using RecordMembers =
    boost::describe::describe_members<T, boost::describe::mod_any_access | boost::describe::mod_inherited>;

template <class T>
concept JsonNullable = requires(T value) { *value, value.reset(); };
template <class T>
concept JsonMap = requires { typename T::mapped_type; };
template <class T>
concept JsonPoint = std::same_as<T, glm::vec2> || std::same_as<T, glm::ivec2>;

// The double that is written with the float's own digits: 0.1f as 0.1.
double Widen(float number);

template <class T>
T& MakeValue(std::optional<T>& holder) {
    return holder.emplace();
}

template <class Pointer>
auto& MakeValue(Pointer& holder) {
    return *(holder = std::make_unique<typename Pointer::element_type>());
}

}  // namespace Detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { value.WriteJson(); }) {
        return value.WriteJson();
    } else if constexpr (std::same_as<T, float>) {
        return Detail::Widen(value);
    } else if constexpr (std::same_as<T, Json> || std::is_arithmetic_v<T> ||
                         std::convertible_to<T, std::string_view>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFK");
    } else if constexpr (std::same_as<T, TimeSpan>) {
        return value.ToString();
    } else if constexpr (Detail::JsonPoint<T>) {
        return Json::array({ToJson(value.x), ToJson(value.y)});
    } else if constexpr (Detail::JsonNullable<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Detail::JsonMap<T>) {
        Json object = Json::object();
        for (const auto& [key, element] : value) {
            const Json name = ToJson(key);
            object[name.is_string() ? name.get<std::string>() : name.dump()] = ToJson(element);
        }
        return object;
    } else if constexpr (std::ranges::range<T>) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(ToJson(element));
        return array;
    } else {
        Json object = Json::object();
        boost::mp11::mp_for_each<Detail::RecordMembers<T>>(
            [&](auto member) { object[member.name] = ToJson(value.*member.pointer); });
        return object;
    }
}

// A record keeps the members that the JSON leaves out; everything else is replaced.
template <class T>
void ReadJson(const JsonPlace& place, T& value) {
    if constexpr (requires { value.ReadJson(place); }) {
        value.ReadJson(place);
    } else if constexpr (std::same_as<T, Json>) {
        value = place.Value;
    } else if constexpr (std::same_as<T, bool>) {
        value = place.AsBool();
    } else if constexpr (std::integral<T>) {
        value = static_cast<T>(place.AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(place.AsReal());
    } else if constexpr (std::same_as<T, std::string>) {
        value = place.AsText();
    } else if constexpr (DescribedEnum<T>) {
        const auto member = place.Value.is_primitive() ? ParseEnum<T>(place.AsText(), true) : std::nullopt;
        if (!member) place.Fail("a member of " + ShortTypeName(typeid(T)));
        value = *member;
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(place.AsInteger(INT32_MIN, INT32_MAX));
    } else if constexpr (std::same_as<T, DateTime>) {
        value = place.AsDateTime();
    } else if constexpr (std::same_as<T, TimeSpan>) {
        value = place.AsTimeSpan();
    } else if constexpr (Detail::JsonPoint<T>) {
        std::array<typename T::value_type, 2> pair{};
        ReadJson(place, pair);
        value = {pair[0], pair[1]};
    } else if constexpr (Detail::JsonNullable<T>) {
        if (place.Value.is_null()) {
            value.reset();
        } else {
            ReadJson(place, Detail::MakeValue(value));
        }
    } else if constexpr (Detail::JsonMap<T>) {
        value.clear();
        for (const auto& [name, member] : place.Members()) {
            std::remove_const_t<typename T::key_type> key{};
            ReadJson({Json(name), &place, member.Step}, key);
            ReadJson(member, value[key]);
        }
    } else if constexpr (requires { value.clear(); }) {
        value.clear();
        for (const JsonPlace& elementPlace : place.Elements()) {
            typename T::value_type element{};
            ReadJson(elementPlace, element);
            value.insert(value.end(), std::move(element));
        }
    } else if constexpr (std::ranges::range<T>) {
        const std::vector<JsonPlace> elements = place.Elements();
        if (elements.size() != value.size()) place.Fail("an array of " + std::to_string(value.size()));
        for (std::size_t i = 0; i < elements.size(); ++i) ReadJson(elements[i], value[i]);
    } else {
        if (!place.Value.is_object()) place.Fail("an object");
        boost::mp11::mp_for_each<Detail::RecordMembers<T>>([&](auto member) {
            if (const auto found = place.Member(member.name)) ReadJson(*found, value.*member.pointer);
        });
    }
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    ReadJson({json}, value);
    return value;
}

template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(ParseJson(text));
}

template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
    return DumpJson(ToJson(value), indent);
}

}  // namespace Engine

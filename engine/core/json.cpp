#include "engine/core/json.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine {
namespace {

template <class T>
T Required(const JsonPlace& place, std::optional<T> value, std::string_view expected) {
    if (!value) place.Fail(expected);
    return *value;
}

}  // namespace

Json ParseJson(std::string_view text) {
    try {
        // The depth of an opening bracket counts those around it.
        return Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
            const bool opens =
                event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
            if (opens && depth >= DeepestJsonNesting)
                throw JsonNestingException(
                    fmt::format("The JSON is nested more than {} deep.", DeepestJsonNesting));
            return true;
        });
    } catch (const Json::exception& error) {
        // The library goes on to quote the input, which may hold a secret.
        const std::string_view message = error.what();
        const std::string_view reason = message.substr(message.find(' ') + 1);
        throw JsonException(
            fmt::format("The JSON is not valid: {}", reason.substr(0, reason.find("; last read"))));
    }
}

std::optional<Json> TryParseJson(std::string_view text) try {
    return ParseJson(text);
} catch (const JsonException&) {
    return std::nullopt;
}

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

double Detail::Widen(float number) {
    return ParseDouble(fmt::to_string(number)).value_or(number);
}

void JsonPlace::Fail(std::string_view expected) const {
    std::string path;
    for (const JsonPlace* place = this; place; place = place->Parent) path.insert(0, place->Step);
    throw JsonException(fmt::format("{}: expected {}, found {}", path, expected, Value.type_name()));
}

std::vector<JsonPlace> JsonPlace::Elements() const {
    if (!Value.is_array()) Fail("an array");
    std::vector<JsonPlace> elements;
    for (const Json& element : Value)
        elements.push_back({element, this, fmt::format("[{}]", elements.size())});
    return elements;
}

std::vector<std::pair<std::string, JsonPlace>> JsonPlace::Members() const {
    if (!Value.is_object()) Fail("an object");
    std::vector<std::pair<std::string, JsonPlace>> members;
    for (const auto& [name, member] : Value.items())
        members.emplace_back(name, JsonPlace{member, this, "." + name});
    return members;
}

std::optional<JsonPlace> JsonPlace::Member(std::string_view name) const {
    if (!Value.is_object()) Fail("an object");
    auto found = Value.find(std::string(name));
    for (auto member = Value.begin(); found == Value.end() && member != Value.end(); ++member) {
        if (EqualsIgnoreCase(member.key(), name)) found = member;
    }
    if (found == Value.end() || found->is_null()) return std::nullopt;
    return JsonPlace{*found, this, "." + std::string(name)};
}

bool JsonPlace::AsBool() const {
    const std::string text = Value.is_primitive() && !Value.is_null() ? ToLower(AsText()) : "";
    if (text != "true" && text != "false") Fail("true or false");
    return text == "true";
}

std::int64_t JsonPlace::AsInteger(std::int64_t min, std::uint64_t max) const {
    if (!Value.is_number() && !Value.is_string()) Fail("a whole number");
    const std::string text = AsText();
    const std::string_view digits =
        std::string_view(text).substr(0, text.size() - (text.ends_with(".0") ? 2 : 0));
    if (const auto number = ParseInteger<std::uint64_t>(digits); number && *number <= max)
        return static_cast<std::int64_t>(*number);
    if (const auto number = ParseInteger<std::int64_t>(digits); number && *number <= 0 && *number >= min)
        return *number;
    Fail("a whole number");
}

double JsonPlace::AsReal() const {
    if (Value.is_number()) return Value.get<double>();
    return Required(*this, Value.is_string() ? ParseDouble(AsText()) : std::nullopt, "a number");
}

std::string JsonPlace::AsText() const {
    if (Value.is_string()) return Value.get<std::string>();
    if (Value.is_structured()) Fail("a text");
    return Value.is_null() ? "" : Value.dump();
}

DateTime JsonPlace::AsDateTime() const {
    return Required(*this, Value.is_string() ? DateTime::TryParse(AsText()) : std::nullopt, "a date");
}

TimeSpan JsonPlace::AsTimeSpan() const {
    return Required(*this, Value.is_string() ? TimeSpan::TryParse(AsText()) : std::nullopt,
                    "a length of time");
}

}  // namespace Engine

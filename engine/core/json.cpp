/*
 * Parses JSON text into a document and reads typed values out of it, with errors that say where
 * they arose. ParseJson runs the library's event parser over a DocumentBuilder, which puts each
 * value at the place its stack of open containers gives. Reading then goes down from one JsonPlace
 * to the next through Elements, Members and Member, and the As methods convert the value or call
 * Fail. Each place points to its parent, which must stay alive and unmoved for as long as a path
 * may be asked for.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <cmath>
#include <numeric>

namespace Engine {
namespace {

template <class T>
T Required(const JsonPlace& place, std::optional<T> value, std::string_view expected) {
    if (!value) place.Fail(expected);
    return *value;
}

// The library's reason, without the input that it goes on to quote, which may hold a secret.
JsonException InvalidJson(std::string_view message) {
    // The library's message opens with a bracketed id, such as [json.exception.parse_error.101],
    // which is cut off at the first space. Without a space, npos + 1 wraps to 0 and the message
    // stays whole.
    const std::string_view reason = message.substr(message.find(' ') + 1);
    return JsonException(
        fmt::format("The JSON is not valid: {}", reason.substr(0, reason.find("; last read"))));
}

// Builds a document from the reader's events as the library's own builder would, but stops past
// DeepestJsonNesting, and appends each member without first looking for its name: the ordered object's own
// insert does, which made reading an object take the square of its width.
class DocumentBuilder {
public:
    Json Document;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(Json::number_integer_t value) { return Put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
    bool string(Json::string_t& value) { return Put(std::move(value)); }
    bool binary(Json::binary_t& value) { return Put(std::move(value)); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(Json::string_t& name) {
        Json::object_t& members = open.back()->get_ref<Json::object_t&>();
        members.Json::object_t::Container::emplace_back(std::move(name), nullptr);
        member = &members.back().second;
        return true;
    }
    bool end_object() {
        KeepOneOfEachName(open.back()->get_ref<Json::object_t&>());
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() {
        open.pop_back();
        return true;
    }

    [[noreturn]] bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw InvalidJson(error.what());
    }

private:
    // The top, a new element at the end of the open array, or the member whose name came last.
    Json& Place() {
        // In an array each call adds an element, so Put and Open call this once for a value.
        if (open.empty()) return Document;
        if (open.back()->is_array()) return open.back()->emplace_back();
        return *member;
    }
    bool Put(Json value) {
        Place() = std::move(value);
        return true;
    }
    // The depth of an opening bracket counts those around it.
    bool Open(Json container) {
        if (open.size() >= DeepestJsonNesting)
            throw JsonNestingException(
                fmt::format("The JSON is nested more than {} deep.", DeepestJsonNesting));
        Json& place = Place();
        place = std::move(container);
        open.push_back(&place);
        return true;
    }

    // A name that comes twice keeps its first place and its last value, as with the library's reader. The
    // names are sorted rather than hashed, so that no choice of names can make this slow.
    static void KeepOneOfEachName(Json::object_t& object) {
        using Members = Json::object_t::Container;
        Members& members = object;
        std::vector<std::size_t> order(members.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(
            order, {}, [&](std::size_t index) -> const std::string& { return members[index].first; });
        std::vector<bool> repeated(members.size());
        bool anyRepeated = false;
        // Each round takes one run of equal names, which the stable sort left in document order.
        // For {"a":1,"b":2,"a":3} the order is 0, 2, 1: member 2 is marked as repeated, member 0
        // takes its 3, and a:3, b:2 remain.
        for (std::size_t first = 0, next = 1; first < order.size(); first = next++) {
            while (next < order.size() && members[order[next]].first == members[order[first]].first)
                repeated[order[next++]] = anyRepeated = true;
            if (next - first > 1) members[order[first]].second = std::move(members[order[next - 1]].second);
        }
        if (!anyRepeated) return;
        Members kept;
        for (std::size_t index = 0; index < members.size(); ++index) {
            // The container's names are const, so they are copied, and the members are built anew
            // rather than erased in place.
            if (!repeated[index]) kept.emplace_back(members[index].first, std::move(members[index].second));
        }
        members = std::move(kept);
    }

    // Each container here lies inside the one before it. The pointers stay good because only the
    // innermost container grows: the ones around it get no new element, which could move the
    // others, until it is closed and popped.
    std::vector<Json*> open;
    // Good only from a name to the value that follows it, since adding the next name may move the
    // members.
    Json* member = nullptr;
};

}  // namespace

Json ParseJson(std::string_view text) try {
    DocumentBuilder builder;
    // The result needs no check, as the handlers either return true or throw.
    Json::sax_parse(text, &builder);
    return std::move(builder.Document);
} catch (const Json::exception& error) {
    throw InvalidJson(error.what());
}

std::optional<Json> TryParseJson(std::string_view text) try {
    return ParseJson(text);
} catch (const JsonException&) {
    return std::nullopt;
}

std::string DumpJson(const Json& json, int indent) {
    // Bytes that are not valid UTF-8 are written as the replacement character; the library's
    // default would throw.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

double Detail::Widen(float number) {
    // Going through the shortest text keeps the digits a reader expects: 0.1f becomes 0.1, where a
    // plain conversion gives 0.10000000149. That conversion is left for what ParseDouble refuses.
    return ParseDouble(fmt::to_string(number)).value_or(number);
}

std::string JsonPlace::Path() const {
    std::string path;
    for (const JsonPlace* place = this; place; place = place->Parent) path.insert(0, place->Step);
    return path;
}

void JsonPlace::Fail(std::string_view expected) const {
    throw JsonException(fmt::format("{}: expected {}, found {}", Path(), expected, Value.type_name()));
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
    // An exact name wins over one that differs in case, wherever it stands; otherwise the first
    // match counts. Asked for "Id", {"id":1,"Id":2} gives 2 and {"id":1,"ID":2} gives 1. A null
    // member reads as a missing one.
    for (auto member = Value.begin(); found == Value.end() && member != Value.end(); ++member) {
        if (EqualsIgnoreCase(member.key(), name)) found = member;
    }
    if (found == Value.end() || found->is_null()) return std::nullopt;
    return JsonPlace{*found, this, "." + std::string(name)};
}

bool JsonPlace::AsBool() const {
    // Null and containers become an empty text, so that they fail below with this method's own
    // message rather than AsText's.
    const std::string text = Value.is_primitive() && !Value.is_null() ? ToLower(AsText()) : "";
    if (text != "true" && text != "false") Fail("true or false");
    return text == "true";
}

std::int64_t JsonPlace::AsInteger(std::int64_t min, std::uint64_t max) const {
    if (!Value.is_number() && !Value.is_string()) Fail("a whole number");
    const std::string text = AsText();
    const std::string_view digits =
        std::string_view(text).substr(0, text.size() - (text.ends_with(".0") ? 2 : 0));
    // Read as unsigned first, to reach numbers above the signed range; those come back wrapped, so
    // 18446744073709551615 returns -1 for the caller to cast back.
    if (const auto number = ParseInteger<std::uint64_t>(digits); number && *number <= max)
        return static_cast<std::int64_t>(*number);
    // Takes only zero and below, so that a number refused above for exceeding max cannot pass
    // here: with a max of 255, 300 parses again but still fails.
    if (const auto number = ParseInteger<std::int64_t>(digits); number && *number <= 0 && *number >= min)
        return *number;
    Fail("a whole number");
}

double JsonPlace::AsReal() const {
    if (Value.is_number()) return Value.get<double>();
    return Required(*this, Value.is_string() ? ParseDouble(AsText()) : std::nullopt, "a number");
}

std::string JsonPlace::AsText() const {
    // Strings are returned before dump is reached, because it would put them in quotes and escape
    // them.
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

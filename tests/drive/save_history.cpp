/*
 * Works out which states a document may be read back in, by replaying its writes over the state
 * last read. Begin queues a write under its number, and Durable or Failed later settles it by that
 * number. Read tests what was found against the states those writes allow, then makes it the new
 * base.
 */
#include "tests/drive/save_history.h"

#include <fmt/format.h>

#include <algorithm>

namespace Drive {
namespace {

using Engine::Json;

// States are compared in this form.
std::string Canonical(const Json& state) {
    // Parsing into nlohmann::json sorts the members of each object by name, so {"b":1,"a":2} and
    // {"a":2,"b":1} give the same text.
    return nlohmann::json::parse(state.dump()).dump();
}

// The first few differences, for the report of a read that does not fit.
std::string Difference(const Json& expected, const Json& found) {
    // A JSON Patch: the steps that turn the expected state into the found one. With 8 steps, five
    // are shown and then "and 3 more".
    const nlohmann::json patch =
        nlohmann::json::diff(nlohmann::json::parse(expected.dump()), nlohmann::json::parse(found.dump()));
    std::string text;
    for (std::size_t index = 0; index < std::min<std::size_t>(patch.size(), 5); ++index)
        text += "\n    " + patch[index].dump().substr(0, 300);
    if (patch.size() > 5) text += fmt::format("\n    and {} more", patch.size() - 5);
    return text;
}

}  // namespace

void SaveHistory::Begin(std::int64_t number, const std::string& path, Kind kind, Json fields) {
    Document& document = documents[path];
    document.Writes.push_back({number, kind, std::move(fields), run});
    pathOf[number] = path;
    lastNumber = std::max(lastNumber, number);
    // The state stays unknown until a read, a Set or a Delete has given one; an Update alone adds
    // nothing here.
    if (const auto state = Replay(document)) document.Held.insert(Canonical(*state));
}

void SaveHistory::Durable(std::int64_t number) {
    // Counted from 1, so that 0 can mean not reported. A number whose write a read or Forget has
    // dropped is ignored.
    if (Write* const write = Find(number)) write->DurableAt = ++durableCount;
}

void SaveHistory::Failed(std::int64_t number) {
    if (Write* const write = Find(number)) write->Failed = true;
}

std::optional<std::string> SaveHistory::Read(const std::string& path, ReadStart start, const Json& fields) {
    Document& document = documents[path];
    const auto isRequired = [&](const Write& write) {
        return !write.Failed && write.DurableAt > 0 && write.DurableAt <= start;
    };
    const auto lastRequired =
        std::ranges::find_if(document.Writes.rbegin(), document.Writes.rend(), isRequired);
    // One past the last required write, or 0 when none is required. With four writes of which the
    // second is the last required, the distance is 2 and 4 - 2 = 2, so the states after 2, 3 and 4
    // writes are allowed.
    const auto firstAllowed = document.Writes.size() - (lastRequired - document.Writes.rbegin());

    // Every write up to the last required one, and then any number of those that follow.
    std::vector<std::optional<Json>> allowed;
    std::optional<Json> state = document.Base;
    for (std::size_t count = 0; count <= document.Writes.size(); ++count) {
        if (count > 0) state = Apply(std::move(state), document.Writes[count - 1]);
        if (count >= firstAllowed) allowed.push_back(state);
    }
    const std::string found = Canonical(fields);
    const bool fits = std::ranges::any_of(allowed, [&](const std::optional<Json>& candidate) {
        // An unknown state fits whatever was found.
        return !candidate || Canonical(*candidate) == found;
    });
    checkedWrites += static_cast<int>(std::ranges::count_if(document.Writes, isRequired));

    std::optional<std::string> fault;
    if (!fits) {
        // No candidate is unknown here, or the read would have fitted, so the value is there.
        const Json& expected = allowed.front().value();
        fault =
            fmt::format("{} reads back as none of the {} states that its writes allow; against the oldest:{}",
                        path, allowed.size(), Difference(expected, fields));
    }
    // The writes of this run that the read did not have to hold may still land on top of it.
    document.Base = fields;
    // The new base already holds the required writes, failed ones never count, and those of an
    // earlier run can no longer land.
    std::erase_if(document.Writes,
                  [&](const Write& write) { return write.Run != run || write.Failed || isRequired(write); });
    document.Held.insert(found);
    return fault;
}

void SaveHistory::Forget() {
    for (auto& [path, document] : documents) {
        // Held stays, so that a services' copy from before the erasure is still recognised.
        document.Base.reset();
        document.Writes.clear();
    }
}

bool SaveHistory::HasHeld(const std::string& path, const Json& fields) const {
    const auto document = documents.find(path);
    return document == documents.end() || document->second.Held.empty() ||
           document->second.Held.contains(Canonical(fields));
}

std::optional<Json> SaveHistory::Latest(const std::string& path) const {
    const auto document = documents.find(path);
    return document == documents.end() ? std::nullopt : Replay(document->second);
}

std::vector<std::string> SaveHistory::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, document] : documents) paths.push_back(path);
    return paths;
}

bool SaveHistory::Same(const Json& left, const Json& right) {
    return Canonical(left) == Canonical(right);
}

std::optional<Json> SaveHistory::Apply(std::optional<Json> state, const Write& write) {
    if (write.Failed) return state;
    switch (write.Kind) {
        case Kind::Set: return write.Fields;
        case Kind::Delete: return Json();
        case Kind::Update:
            // Replaces whole top-level members without merging inside them. An unknown or deleted
            // document stays as it is.
            if (state && state->is_object()) state->update(write.Fields);
            return state;
    }
    return state;
}

std::optional<Json> SaveHistory::Replay(const Document& document) {
    std::optional<Json> state = document.Base;
    for (const Write& write : document.Writes) state = Apply(std::move(state), write);
    return state;
}

// The pointer leads into the document's vector, so it holds only until the next Begin, Read or
// Forget.
SaveHistory::Write* SaveHistory::Find(std::int64_t number) {
    const auto path = pathOf.find(number);
    if (path == pathOf.end()) return nullptr;
    auto& writes = documents[path->second].Writes;
    const auto write = std::ranges::find(writes, number, &Write::Number);
    return write == writes.end() ? nullptr : &*write;
}

}  // namespace Drive

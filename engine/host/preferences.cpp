/*
 * Holds the preferences as one JSON object in memory, which the getters and setters reach through
 * All(), and which is read from disk on the first such call. Setters only change memory and mark
 * it as changed; Save writes the whole object back. When the frame loop stops, the changes are
 * saved and the memory is dropped, so the next use reads the file again.
 */
#include "engine/host/preferences.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/errors.h"
#include "engine/core/file_faults.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/host/data_folder.h"
#include "engine/scene/frame_loop.h"

namespace Engine::Preferences {
namespace {

namespace fs = std::filesystem;
using Values = nlohmann::ordered_json;

struct Store {
    std::optional<Values> Loaded;
    bool Changed = false;
    bool SetAside = false;
};

Store& TheStore() {
    static Store& store = []() -> Store& {
        // What is kept lasts as long as the application runs, as on a phone.
        FrameLoop::Stopped().Add([] {
            // Save leaves the mark standing when it fails. The values are then kept in memory,
            // since a reload would lose them.
            Save();
            if (!TheStore().Changed) Reload();
        });
        // Never deleted, so it can still be used while other static objects are destroyed at exit.
        return *new Store;
    }();
    return store;
}

fs::path File() {
    return DataFolder::Path() / "preferences.json";
}

void SetAside() {
    const fs::path aside = SetFileAside(File());
    TheStore().SetAside = true;
    Log::Warning(
        fmt::format("{} is damaged; it was set aside as {}", File().string(), aside.filename().string()));
}

// A file that cannot be read, such as a folder in its place, is shown to the player: taking it for no
// preferences would sign them out, and writing over it would fail every time.
Values Read() try {
    if (!fs::exists(File())) return Values::object();
    if (std::optional<Values> values = TryParseJson(ReadFile(File())); values && values->is_object())
        return std::move(*values);
    SetAside();
    return Values::object();
} catch (const IOException& error) {
    // Nothing has been stored in Loaded at this point, so the next access tries the file again.
    throw FileFaultException(File(), error.Message());
}

Values& All() {
    if (!TheStore().Loaded) TheStore().Loaded = Read();
    return *TheStore().Loaded;
}

template <class T>
T Get(const std::string& key, const T& fallback, bool (Values::*hasType)() const noexcept) {
    // The type is tested before the conversion. GetFloat accepts any number, so a stored 3 reads
    // as 3.0, while GetInt answers its fallback for a stored 3.5.
    const auto found = All().find(key);
    return found != All().end() && ((*found).*hasType)() ? found->get<T>() : fallback;
}

void Set(const std::string& key, Values value) {
    Values& stored = All()[key];
    // A new key starts as null, which equals no number or string, so it counts as a change. JSON
    // holds 1 and 1.0 to be equal; without the second test, SetFloat of 1.0 over an integer 1
    // would leave the integer in place.
    if (stored == value && stored.is_number_float() == value.is_number_float()) return;
    stored = std::move(value);
    TheStore().Changed = true;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    return Get(key, fallback, &Values::is_number_integer);
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback, &Values::is_number);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback, &Values::is_string);
}

bool HasKey(const std::string& key) {
    return All().contains(key);
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void DeleteKey(const std::string& key) {
    TheStore().Changed |= All().erase(key) > 0;
}

void DeleteAll() {
    // Going through All() reads the file first, so a damaged one is set aside before a later Save
    // writes in its place.
    All().clear();
    TheStore().Changed = true;
}

void Save() {
    if (!TheStore().Changed) return;
    try {
        // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw an exception
        // that the handler below does not catch.
        WriteFileAtomically(File(), All().dump(2, ' ', false, Values::error_handler_t::replace) + "\n");
        TheStore().Changed = false;
    } catch (const IOException& error) {
        Log::Error(fmt::format("the preferences were not saved: {}", error.what()));
    }
}

bool WasSetAside() {
    // Called for its effect: the flag means something only once the file has been read.
    All();
    return TheStore().SetAside;
}

void Reload() {
    // Drops unsaved changes and the set-aside flag as well.
    TheStore() = {};
}

}  // namespace Engine::Preferences

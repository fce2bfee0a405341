// The helpers over the device's preferences.
#include "engine/host/preferences.h"
#include "game/common/constant.h"
#include "game/common/util.h"

namespace Brackmoor::Util {
namespace {

// A list is stored as its numbers joined by commas. One without a key is empty, and stays so.
std::vector<int> ReadList(const std::string& key) {
    // Any piece ParseInteger rejects is skipped, so one damaged entry does not cost the rest:
    // "3,x,7" reads as 3 and 7.
    std::vector<int> numbers;
    if (key.empty()) return numbers;
    for (const std::string& text : Split(Preferences::GetString(key), ',')) {
        if (const std::optional<int> number = ParseInteger(text)) numbers.push_back(*number);
    }
    return numbers;
}

void WriteList(const std::string& key, const std::vector<int>& numbers) {
    if (key.empty()) return;
    std::vector<std::string> texts;
    for (const int number : numbers) texts.push_back(std::to_string(number));
    Preferences::SetString(key, Join(texts, ","));
    Preferences::Save();
}

bool ListHolds(const std::string& key, int number) {
    return std::ranges::count(ReadList(key), number) > 0;
}

// Keeps the list free of duplicates. The early return also spares a write to disk when the number
// is already there.
void AddToList(const std::string& key, int number) {
    if (ListHolds(key, number)) return;
    std::vector<int> numbers = ReadList(key);
    numbers.push_back(number);
    WriteList(key, numbers);
}

}  // namespace

int GetPrefs(const std::string& id, int fallback) {
    return Preferences::GetInt(id, fallback);
}

void SetPrefs(const std::string& id, int value) {
    Preferences::SetInt(id, value);
    Preferences::Save();
}

// Only these two keys go, so any other preference survives. One Save after both deletions writes
// them together.
void ClearPrefs() {
    Preferences::DeleteKey(Constant::PREFS_TUTORIAL_HERO);
    Preferences::DeleteKey(Constant::PREFS_FOUND_TILES);
    Preferences::Save();
}

bool FoundTile(int id) {
    return ListHolds(Constant::PREFS_FOUND_TILES, id);
}

void AddFoundTile(int id) {
    AddToList(Constant::PREFS_FOUND_TILES, id);
}

// Each red dot helper below asks here for its key, so this one place decides whether a kind is
// stored at all.
std::string GetRedDotKey(Data::RedDotKind) {
    return {};
}

void AddRedDot(Data::RedDotKind kind, int value) {
    AddToList(GetRedDotKey(kind), value);
}

// Answers whether the value was there. When nothing was erased the stored list is unchanged, so
// the write is skipped.
bool RemoveRedDot(Data::RedDotKind kind, int value) {
    std::vector<int> values = ReadList(GetRedDotKey(kind));
    if (std::erase(values, value) == 0) return false;
    WriteList(GetRedDotKey(kind), values);
    return true;
}

// Stores an empty list under the key instead of deleting the key; both read back as no dots.
void ClearRedDot(Data::RedDotKind kind) {
    WriteList(GetRedDotKey(kind), {});
}

bool ExistRedDot(Data::RedDotKind kind) {
    return !ReadList(GetRedDotKey(kind)).empty();
}

bool ExistRedDot(Data::RedDotKind kind, int value) {
    return ListHolds(GetRedDotKey(kind), value);
}

// Replaces whatever the caller's vector held, even when the answer is false.
bool GetRedDots(Data::RedDotKind kind, std::vector<int>& values) {
    values = ReadList(GetRedDotKey(kind));
    return !values.empty();
}

}  // namespace Brackmoor::Util

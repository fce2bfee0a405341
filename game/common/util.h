// The game's small shared helpers: chance, time texts, grid arithmetic, rewards and stored preferences.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/errors.h"
#include "engine/core/geometry.h"
#include "game/common/prelude.h"
#include "game/data/player/db_item.h"
#include "game/data/rows.h"

namespace Brackmoor::Util {

// ---- Chance, all from the helpers' own generator

// From min up to but not including max; min when they are equal.
int GetRandom(int min, int max);

template <class Map>
const auto& GetRandomEntry(const Map& map) {
    if (map.empty()) throw InvalidOperationException("Dictionary is null or empty.");
    return *std::next(map.begin(), GetRandom(0, static_cast<int>(map.size())));
}

// A shuffled copy. A map that keeps its order is a list of pairs, and is shuffled as one.
template <class List>
[[nodiscard]] List Shuffle(List list) {
    for (int left = static_cast<int>(list.size()); left > 1; --left) {
        std::iter_swap(list.begin() + (left - 1), list.begin() + GetRandom(0, left));
    }
    return list;
}

// ---- Parsing and formatting

// The member of that name or number; the zero value for anything else.
template <class Enum>
Enum StringToEnum(std::string_view text) {
    return ParseEnum<Enum>(text).value_or(Enum{});
}

// White when the text is no colour.
Color TryParseHtmlString(std::string_view code);
// At most one decimal, and none when it would be 0.
std::string GetValueForString(float value);
std::string GetGameVersion();

// ---- Time

DateTime GetServerTime();
// Seconds from now; negative for the past.
double GetRemainTime(DateTime startTime, double addSeconds);
double GetRemainTime(DateTime endTime);

// The three texts round up to a whole second and show `count` parts. The past reads as 0.
// "1d 1h", in the player's language, starting at the largest unit that is not 0.
std::string ConvertLocalStringRemainTime(double totalSeconds, int count);
// "25:01:01", starting at the hours.
std::string ConvertLocalStringRemainTime2(double totalSeconds, int count);
// "62:05", ending at the seconds.
std::string ConvertLocalStringRemainTime3(double totalSeconds, int count);

// ---- The grid

// Whether two world coordinates lie in the same row or column of cells.
bool IsSameLine(float pos1, float pos2);
// 0 up, 1 down, 2 left, 3 right; -1 for any other step.
int GetDirection(Vec2Int step);
// Lower rows draw over higher ones, and within a row the right draws over the left.
int GetSortingOrder(Vec2Int gridPosition);

// A tile's sprite index from its joined sides as bits: up 8, down 4, left 2, right 1.
int GetJoinedSpriteIndex(int mask);
// The kind of the field's tile at a cell, if it has one there.
using LiveTileKind = std::function<std::optional<int>(Vec2Int)>;
// Which of a tile's sixteen sprites joins up with its neighbours. Without a field, only the map is read.
int GetTileSpriteIndex(const LiveTileKind& field, int tileKind, int mapStyle, int mapId,
                       Vec2Int gridPosition);

// Finds the first of the buffs that is of the kind.
bool HaveBuff(std::span<const int> buffs, Data::BuffKind buffKind, const Data::Buff*& targetBuff);

// ---- Items

// Pairs two columns, as far as the shorter goes.
std::vector<Data::DBItem> GetRequireItems(std::span<const int> materialId,
                                          std::span<const int> materialValue);
// A box's fixed items, then its random picks.
std::vector<Data::DBItem> GetBoxRewards(int boxId);
// Seconds for one point of stamina.
int TimeChargeStamina();

// ---- Difficulty, from a stage's success rate in per cent

// 1 (easiest) to 5.
int GetLevel(int rate);
Color GetColorLevel(int rate);

// ---- Preferences. Every change is written to disk at once.

int GetPrefs(const std::string& id, int fallback);
void SetPrefs(const std::string& id, int value);
// Forgets what this device remembers about the player, as opposed to its own settings.
void ClearPrefs();

// The kinds of tile that the player has met.
bool FoundTile(int id);
void AddFoundTile(int id);

// Records the tiles' kinds as met, and answers the first tile of each kind that was new.
template <class Tile, class KindOf>
std::vector<Tile> SaveNewTiles(const std::vector<Tile>& tiles, KindOf kindOf) {
    std::vector<Tile> newTiles;
    for (const Tile& tile : tiles) {
        const int kind = static_cast<int>(std::invoke(kindOf, tile));
        if (FoundTile(kind)) continue;
        AddFoundTile(kind);
        newTiles.push_back(tile);
    }
    return newTiles;
}

// ---- Red dots kept on the device. Only a kind with a key is stored, and the lobby's have none: they are
// worked out from the saved state.

std::string GetRedDotKey(Data::RedDotKind kind);
void AddRedDot(Data::RedDotKind kind, int value);
bool RemoveRedDot(Data::RedDotKind kind, int value);
void ClearRedDot(Data::RedDotKind kind);
bool ExistRedDot(Data::RedDotKind kind);
bool ExistRedDot(Data::RedDotKind kind, int value);
bool GetRedDots(Data::RedDotKind kind, std::vector<int>& values);

void OpenURL(const std::string& url);

}  // namespace Brackmoor::Util

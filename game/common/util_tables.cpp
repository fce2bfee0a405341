// The helpers for the grid, for items and for difficulty.
#include <array>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "game/common/constant.h"
#include "game/common/util.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Util {
namespace {

using Data::TableDataManager;

// In the order of their direction numbers.
constexpr std::array<Vec2Int, 4> Steps{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

// These three numbers are tile kinds. The border, spawn and goal tiles join only their own kind,
// and need neither a skill nor a style row.
constexpr int BorderTile = -1;
constexpr int WaterTile = 21;
constexpr int SpawnTile = 999;
constexpr int GoalTile = 1000;
// A tile with this skill, the bridge, takes its shape from the water around it.
constexpr int BridgeSkill = 7;

}  // namespace

// Rounds each coordinate to its nearest cell before comparing, so small offsets within a cell do
// not matter.
bool IsSameLine(float pos1, float pos2) {
    return RoundToInt(pos1 / Constant::TileSize) == RoundToInt(pos2 / Constant::TileSize);
}

// The answer is the step's position in Steps, so {-1, 0} gives 2. A diagonal, a longer step or no
// step at all is not in the list and gives -1.
int GetDirection(Vec2Int step) {
    const auto found = std::ranges::find(Steps, step);
    return found == Steps.end() ? -1 : static_cast<int>(found - Steps.begin());
}

// Cell (3, 5) gets 15 * 1000 + 300 = 15300, and (3, 4) below it 16300. A row has room for x from 0
// to 9; at x = 10 the order equals that of the next lower row's first cell.
int GetSortingOrder(Vec2Int gridPosition) {
    return (20 - gridPosition.y) * 1000 + gridPosition.x * 100;
}

// The mask must be 0 to 15; at() throws for anything else, negatives included.
int GetJoinedSpriteIndex(int mask) {
    static constexpr std::array spriteIndex{0, 11, 13, 12, 21, 1, 3, 2, 23, 7, 9, 8, 22, 4, 6, 5};
    return spriteIndex.at(static_cast<std::size_t>(mask));
}

int GetTileSpriteIndex(const LiveTileKind& field, int tileKind, int mapStyle, int mapId,
                       Vec2Int gridPosition) {
    const TableDataManager& tables = TableDataManager::Instance();
    const Data::TileSkill* skill = tables.GetTileSkillByTileId(tileKind);
    const Data::TileStyle* style = tables.GetTileStyle(mapStyle, tileKind);
    const bool joinsOwnKindOnly = tileKind == BorderTile || tileKind == SpawnTile || tileKind == GoalTile;
    // Past this check, skill and style are non-null for every kind that joins by them. The lambda
    // below dereferences them without asking again.
    if (!joinsOwnKindOnly && (!skill || !style)) {
        Log::ErrorOnce(
            Format("The tile {0} lacks its skill, or its look in the map style {1}.", tileKind, mapStyle));
        return 0;
    }
    // A bridge joins water but not another bridge. Other tiles join their own kind and those their
    // style lists as similar.
    const auto joins = [&](int kind) {
        if (joinsOwnKindOnly) return kind == tileKind;
        if (skill->Id == BridgeSkill) return kind == WaterTile;
        return kind == tileKind || std::ranges::count(style->SimilarTile, kind) > 0;
    };

    // Each step shifts the earlier answers up one bit, so the order of Steps fixes the bits: the
    // first, up, ends as 8 and the last, right, as 1. Joined up and right, the value runs 1, 2, 4,
    // 9, and 9 picks sprite 7. Reordering Steps would change this and GetDirection alike.
    int joinedSides = 0;
    for (const Vec2Int step : Steps) {
        const Vec2Int cell = gridPosition + step;
        // A cell for which the field gives no kind falls back to the map's table.
        const std::optional<int> live = field ? field(cell) : std::nullopt;
        joinedSides = joinedSides << 1 | joins(live ? *live : tables.GetMapTileKind(mapId, cell.x, cell.y));
    }
    return GetJoinedSpriteIndex(joinedSides);
}

// targetBuff doubles as the loop's cursor, so it is reset to null when nothing matches. An id
// without a row is logged and passed over.
bool HaveBuff(std::span<const int> buffs, Data::BuffKind buffKind, const Data::Buff*& targetBuff) {
    for (const int id : buffs) {
        targetBuff = TableDataManager::Instance().GetBuff(id);
        if (!targetBuff) Log::ErrorOnce(Format("The Buff table has no row {0}.", id));
        if (targetBuff && targetBuff->BuffKind == buffKind) return true;
    }
    targetBuff = nullptr;
    return false;
}

std::vector<Data::DBItem> GetRequireItems(std::span<const int> materialId,
                                          std::span<const int> materialValue) {
    std::vector<Data::DBItem> items;
    for (std::size_t i = 0; i < std::min(materialId.size(), materialValue.size()); ++i) {
        items.push_back({materialId[i], materialValue[i]});
    }
    return items;
}

std::vector<Data::DBItem> GetBoxRewards(int boxId) {
    const Data::ItemRewardBox* box = TableDataManager::Instance().GetItemBoxReward(boxId);
    // GetRequireItems would silently drop items that lack a count, so such a box is refused whole,
    // with an empty answer.
    if (!box || box->ItemCount.size() < box->ItemId.size() ||
        box->RandomItemCount.size() < box->RandomItemId.size()) {
        Log::ErrorOnce(Format("The ItemRewardBox table has no row {0} with a count for each item.", boxId));
        return {};
    }
    std::vector<Data::DBItem> rewards = GetRequireItems(box->ItemId, box->ItemCount);
    // Items are paired with their counts before the shuffle, so each keeps its own. Taking from
    // the front of the shuffled list means no entry is drawn twice. The clamp limits a RandomCount
    // of 5 over 3 entries to 3, and a negative one to 0.
    const std::vector<Data::DBItem> drawn = Shuffle(GetRequireItems(box->RandomItemId, box->RandomItemCount));
    std::copy_n(drawn.begin(), std::clamp(box->RandomCount, 0, static_cast<int>(drawn.size())),
                std::back_inserter(rewards));
    return rewards;
}

int TimeChargeStamina() {
    return TableDataManager::Instance().TimeChargeStamina();
}

// The bounds are tested from the hardest up, so they must ascend from LEVEL_VERYHARD to
// LEVEL_EASY. A rate equal to a bound gets the harder level.
int GetLevel(int rate) {
    if (rate <= Constant::LEVEL_VERYHARD) return 5;
    if (rate <= Constant::LEVEL_HARD) return 4;
    if (rate <= Constant::LEVEL_NRLMAL) return 3;
    return rate <= Constant::LEVEL_EASY ? 2 : 1;
}

Color GetColorLevel(int rate) {
    using namespace Constant;
    // Ordered from level 1 to level 5, since the level less one is the index.
    static constexpr std::array colors{STR_COLOR_VERYEASY, STR_COLOR_EASY, STR_COLOR_NORMAL, STR_COLOR_HARD,
                                       STR_COLOR_VERYHARD};
    return TryParseHtmlString(colors[static_cast<std::size_t>(GetLevel(rate) - 1)]);
}

}  // namespace Brackmoor::Util

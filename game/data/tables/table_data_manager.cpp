// The questions that TableDataManager answers.
#include "game/data/tables/table_data_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/data/tables/table_data_center.h"

namespace Brackmoor::Data {
namespace {

constexpr int HeroTile = 4000;
constexpr int LastHeroTile = 4999;

// 4321 becomes 4000, while 4000 itself and 5000 pass through unchanged. GetMapTileKind returns the
// id as stored in the map; the mapping happens only when a Tile or TileStyle row is looked up.
int TileRowId(int tileId) {
    return tileId > HeroTile && tileId <= LastHeroTile ? HeroTile : tileId;
}

// Walks the whole table and collects pointers to the matching rows, not copies, in table order. No
// match gives an empty list.
template <class Row, class Test>
Rows<Row> Where(const TableDataCenter::Table<Row>& table, Test test) {
    Rows<Row> rows;
    for (const Row* row : table.Values()) {
        if (test(*row)) rows.push_back(row);
    }
    return rows;
}

// Stops at the first match, so when several rows pass the test the earliest one wins.
template <class Row, class Test>
const Row* First(const TableDataCenter::Table<Row>& table, Test test) {
    for (const Row* row : table.Values()) {
        if (test(*row)) return row;
    }
    return nullptr;
}

// Loaded tables always have these values; before the load they read as 0.
int Parameter(const Common* row) {
    // front() needs a filled list. Validate guarantees one for the CommonKey names alone, so a row
    // found by another name must not be passed here without a check.
    return row ? row->Value01.front() : 0;
}

// Reads the item id from Value01 and the count from Value02. Without a row the pair is {0, 0}.
std::pair<int, int> Cost(const Common* row) {
    return {Parameter(row), row ? row->Value02.front() : 0};
}

}  // namespace

// Each query ends up here, so none needs its own test for a missing load. Until tableDataCenter is
// set they all read one shared empty set, in which lookups find no row and lists come back empty.
const TableDataCenter& TableDataManager::Tables() const {
    if (tableDataCenter) return *tableDataCenter;
    // Static, so that the returned reference outlives the call.
    static const TableDataCenter none;
    Log::ErrorOnce("The tables were read before they were loaded.");
    return none;
}

const Common* TableDataManager::GetCommonData(std::string_view id) const {
    return Tables().Common.GetData(id);
}

int TableDataManager::MaxHeart() const {
    return Parameter(GetCommonData(CommonKey::DefaultHeart));
}

int TableDataManager::MaxStamina() const {
    return Parameter(GetCommonData(CommonKey::MaxStamina));
}

int TableDataManager::TimeChargeStamina() const {
    return Parameter(GetCommonData(CommonKey::TimeChargeStamina));
}

int TableDataManager::TutorialStage() const {
    return Parameter(GetCommonData(CommonKey::TutorialStage));
}

int TableDataManager::FreeUnitRerollCount() const {
    return Parameter(GetCommonData(CommonKey::FreeUnitReroll));
}

std::pair<int, int> TableDataManager::CostUnitRerollCount() const {
    return Cost(GetCommonData(CommonKey::CostUnitReroll));
}

std::pair<int, int> TableDataManager::ContinueCost() const {
    return Cost(GetCommonData(CommonKey::ContinueCost));
}

// The caller gets a list of its own to sort or trim; the rows it points to stay shared.
Rows<Stage> TableDataManager::Stages() const {
    return Tables().Stage.ToList();
}

const Stage* TableDataManager::GetStageForID(int tableId) const {
    return Tables().Stage.GetData(tableId);
}

const Stage* TableDataManager::GetStage(int chapter, int stage) const {
    return First(Tables().Stage,
                 [&](const Stage& row) { return row.Chapter == chapter && row.StageNumber == stage; });
}

Rows<Stage> TableDataManager::GetStages(int chapter) const {
    return Where(Tables().Stage, [&](const Stage& row) { return row.Chapter == chapter; });
}

// Takes the number from the last row of the table, not the highest one, and ignores chapters: rows
// numbered 1, 2, 3, 1 give 1. Without stages it is 0.
int TableDataManager::GetLastStageNumber() const {
    const Rows<Stage>& stages = Tables().Stage.Values();
    return stages.empty() ? 0 : stages.back()->StageNumber;
}

Rows<Tutorial> TableDataManager::GetTutorial(int stage) const {
    return Where(Tables().Tutorial, [&](const Tutorial& row) { return row.Stage == stage; });
}

Rows<Map> TableDataManager::GetMaps(int mapId) const {
    Rows<Map> rows = Where(Tables().Map, [&](const Map& row) { return row.MapId == mapId; });
    // Callers get the grid rows by ascending GridY, however the file orders them. Being stable,
    // the sort keeps rows with an equal GridY in file order, so the first of them is the one
    // GetMapTileKind reads.
    std::ranges::stable_sort(rows, {}, &Map::GridY);
    return rows;
}

// y is matched against the GridY column, not used as an index. MissingTile has two sources: no row
// for this map and y, or an x that GetTileByGridX has no column for.
int TableDataManager::GetMapTileKind(int mapId, int x, int y) const {
    const Map* line =
        First(Tables().Map, [&](const Map& row) { return row.MapId == mapId && row.GridY == y; });
    return line ? line->GetTileByGridX(x) : MissingTile;
}

const Tile* TableDataManager::GetTile(int id) const {
    return Tables().Tile.GetData(TileRowId(id));
}

const TileSkill* TableDataManager::GetTileSkill(int id) const {
    return Tables().TileSkill.GetData(id);
}

const TileSkill* TableDataManager::GetTileSkillByTileId(int id) const {
    const Tile* tile = GetTile(id);
    // An unknown tile is looked up as skill -1, which gives null as long as no TileSkill row has
    // that Id.
    return GetTileSkill(tile ? tile->Skill : -1);
}

const TileStyle* TableDataManager::GetTileStyle(int styleId, int tileId) const {
    return First(Tables().TileStyle, [&](const TileStyle& row) {
        // Only the requested id is mapped, so a single row with TileId 4000 serves 4001 to 4999
        // within its map style.
        return row.MapStyleId == styleId && row.TileId == TileRowId(tileId);
    });
}

const Buff* TableDataManager::GetBuff(int buffId) const {
    return Tables().Buff.GetData(buffId);
}

const Unit* TableDataManager::GetUnit(int id) const {
    return Tables().Unit.GetData(id);
}

Rows<Unit> TableDataManager::Units() const {
    return Tables().Unit.ToList();
}

Rows<Unit> TableDataManager::GetUnits(UnitGrade grade) const {
    return Where(Tables().Unit, [&](const Unit& row) { return row.Grade == grade; });
}

// The result follows the table, not unitIds: asking for {7, 3, 7} gives units 3 and 7 once each if
// the table lists 3 first. Ids without a row are left out, so the result can be shorter than the
// request.
Rows<Unit> TableDataManager::GetUnits(std::span<const int> unitIds) const {
    return Where(Tables().Unit, [&](const Unit& row) { return std::ranges::count(unitIds, row.Id) > 0; });
}

const Actions* TableDataManager::GetAction(std::string_view name) const {
    return Tables().Actions.GetData(name);
}

const HeroShop* TableDataManager::GetHeroShop(int unitId) const {
    return First(Tables().HeroShop, [&](const HeroShop& row) { return row.UnitId == unitId; });
}

// Compares LinkHero alone and leaves Condition for the caller to look at.
const HeroShop* TableDataManager::GetHeroShopByLink(int unitId) const {
    return First(Tables().HeroShop, [&](const HeroShop& row) { return row.LinkHero == unitId; });
}

const HeroShop* TableDataManager::GetHeroShopStartCheck() const {
    return First(Tables().HeroShop, [&](const HeroShop& row) {
        // LinkHero has a meaning only for Time rows, so -1 by itself would not identify the start
        // of the chain.
        return row.Condition == HeroCondition::Time && row.LinkHero == -1;
    });
}

Rows<Item> TableDataManager::Items() const {
    return Tables().Item.ToList();
}

Rows<Item> TableDataManager::GetItems(ItemType type) const {
    return Where(Tables().Item, [&](const Item& row) { return row.ItemType == type; });
}

const Item* TableDataManager::GetItem(int id) const {
    return Tables().Item.GetData(id);
}

Rows<GameItem> TableDataManager::GameItems() const {
    return Tables().GameItem.ToList();
}

const GameItem* TableDataManager::GetGameItemItem(int id) const {
    return Tables().GameItem.GetData(id);
}

// Kind is not the key of this table, hence the scan; if several items share a kind, the first is
// returned.
const GameItem* TableDataManager::GetGameItemItems(GameItemKind kind) const {
    return First(Tables().GameItem, [&](const GameItem& row) { return row.Kind == kind; });
}

const ItemRewardBox* TableDataManager::GetItemBoxReward(int boxId) const {
    return Tables().ItemRewardBox.GetData(boxId);
}

Rows<ShopProductList> TableDataManager::ShopProductLists() const {
    return Tables().ShopProductList.ToList();
}

Rows<ShopProductList> TableDataManager::GetShopProductLists(ShopType shopType) const {
    return Where(Tables().ShopProductList,
                 [&](const ShopProductList& row) { return row.ShopType == shopType; });
}

const ShopProductList* TableDataManager::GetShopProductList(std::string_view stringId) const {
    return Tables().ShopProductList.GetData(stringId);
}

// Steps with PassId 0 belong to every pass and come mixed with the pass's own in table order, not
// grouped.
Rows<Pass> TableDataManager::GetPasses(int passId) const {
    return Where(Tables().Pass, [&](const Pass& row) { return row.PassId == passId || row.PassId == 0; });
}

Rows<StageRerollEvent> TableDataManager::StageRerollEvents() const {
    return Tables().StageRerollEvent.ToList();
}

// Each event owns a stretch of the range as long as its weight. With weights 30, 0 and 70 the
// total is 100; a draw of 45 is not below 30 and drops to 15, skips the zero weight, and falls
// below 70, so the third event is chosen.
const StageRerollEvent* TableDataManager::GetRandomStageRerollEvent() const {
    const Rows<StageRerollEvent>& events = Tables().StageRerollEvent.Values();
    int total = 0;
    for (const StageRerollEvent* event : events) total += event->Weight;
    // Covers an empty table as well as one whose weights are all zero, and keeps an empty range
    // from reaching Next.
    if (total <= 0) return nullptr;
    int draw = Random::Shared().Next(0, total);
    for (const StageRerollEvent* event : events) {
        if (draw < event->Weight) return event;
        draw -= event->Weight;
    }
    return nullptr;
}

const GameEvent* TableDataManager::GetGameEvent(int id) const {
    return Tables().GameEvent.GetData(id);
}

// Relies on a GameEvent row's Id being the number of its kind; the EventKind column is not
// consulted. Renumbering either the enum or the rows would break this lookup.
const GameEvent* TableDataManager::GetGameEvent(GameEventKind kind) const {
    return GetGameEvent(static_cast<int>(kind));
}

const DailyResetList* TableDataManager::GetDailyResetList(std::string_view id) const {
    return Tables().DailyResetList.GetData(id);
}

}  // namespace Brackmoor::Data

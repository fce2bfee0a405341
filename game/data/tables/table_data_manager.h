// Holds the loaded tables and answers every question about them. A row that does not exist is null, lists
// keep the order of the file, and rows stay valid for the life of the program, even across a reload.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/bytes.h"
#include "game/common/singleton.h"
#include "game/data/rows.h"

namespace Korvin::Table {
class IDataLoader;
class IDataServiceLoader;
}  // namespace Korvin::Table

namespace Brackmoor::Data {

struct TableDataCenter;

template <class Row>
using Rows = std::vector<const Row*>;

class TableDataManager : public Singleton<TableDataManager> {
public:
    // Loads the delivered files, each a relative path and its bytes, unless a load has succeeded since the
    // last ResetInit. A failure is logged and thrown as InvalidDataException; the tables in use stay.
    Task<> LoadTableData(std::vector<std::pair<std::string, Bytes>> datas);
    // The same from the CSV files in the program's own TableDatas folder.
    Task<> LoadTableData();
    void ResetInit() { isInit = false; }
    bool IsInit() const { return isInit; }

    // The named parameters of the Common table
    const Common* GetCommonData(std::string_view id) const;
    int MaxHeart() const;
    int MaxStamina() const;
    int TimeChargeStamina() const;
    int TutorialStage() const;
    int FreeUnitRerollCount() const;
    // Item id and count
    std::pair<int, int> CostUnitRerollCount() const;
    std::pair<int, int> ContinueCost() const;

    // Stages
    Rows<Stage> Stages() const;
    const Stage* GetStageForID(int tableId) const;
    const Stage* GetStage(int chapter, int stage) const;
    Rows<Stage> GetStages(int chapter) const;
    int GetLastStageNumber() const;
    Rows<Tutorial> GetTutorial(int stage) const;

    // Maps and tiles. The tile ids of all heroes, 4001 to 4999, read as 4000.
    Rows<Map> GetMaps(int mapId) const;
    // MissingTile outside the map.
    int GetMapTileKind(int mapId, int x, int y) const;
    const Tile* GetTile(int id) const;
    const TileSkill* GetTileSkill(int id) const;
    const TileSkill* GetTileSkillByTileId(int id) const;
    const TileStyle* GetTileStyle(int styleId, int tileId) const;
    const Buff* GetBuff(int buffId) const;

    // Units
    const Unit* GetUnit(int id) const;
    Rows<Unit> Units() const;
    Rows<Unit> GetUnits(UnitGrade grade) const;
    Rows<Unit> GetUnits(std::span<const int> unitIds) const;
    const Actions* GetAction(std::string_view name) const;
    const HeroShop* GetHeroShop(int unitId) const;
    // The rule whose waiting time starts when that unit is taken.
    const HeroShop* GetHeroShopByLink(int unitId) const;
    // The rule whose waiting time starts with the game.
    const HeroShop* GetHeroShopStartCheck() const;

    // Items and the store
    Rows<Item> Items() const;
    Rows<Item> GetItems(ItemType type) const;
    const Item* GetItem(int id) const;
    Rows<GameItem> GameItems() const;
    const GameItem* GetGameItemItem(int id) const;
    const GameItem* GetGameItemItems(GameItemKind kind) const;
    const ItemRewardBox* GetItemBoxReward(int boxId) const;
    Rows<ShopProductList> ShopProductLists() const;
    Rows<ShopProductList> GetShopProductLists(ShopType shopType) const;
    const ShopProductList* GetShopProductList(std::string_view stringId) const;

    // The pass, events and limits
    Rows<Pass> GetPasses(int passId) const;
    Rows<StageRerollEvent> StageRerollEvents() const;
    // Drawn by weight; null when nothing has any.
    const StageRerollEvent* GetRandomStageRerollEvent() const;
    const GameEvent* GetGameEvent(int id) const;
    const GameEvent* GetGameEvent(GameEventKind kind) const;
    const DailyResetList* GetDailyResetList(std::string_view id) const;

protected:
    bool DontDestroyOnload() const override { return true; }

private:
    Task<> Load(std::shared_ptr<Korvin::Table::IDataServiceLoader> serviceLoader,
                std::shared_ptr<Korvin::Table::IDataLoader> source);
    // Logs and rethrows the exception being handled.
    [[noreturn]] void FailLoad();
    const TableDataCenter& Tables() const;

    const TableDataCenter* tableDataCenter = nullptr;
    bool isInit = false;
};

}  // namespace Brackmoor::Data

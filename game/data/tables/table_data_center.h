// The game's nineteen tables, as the table service fills them. Ask TableDataManager; this header is heavy.
#pragma once

#include "game/data/rows.h"
#include "packages/table/data/data_container.h"
#include "packages/table/data/load_result.h"

namespace Brackmoor::Data {

// The StringIds of the Common rows that the game cannot do without.
namespace CommonKey {
inline constexpr const char* DefaultHeart = "DefaultHeart";
inline constexpr const char* MaxStamina = "Max_Stamina";
inline constexpr const char* TimeChargeStamina = "Time_Charge_Stamina";
inline constexpr const char* TutorialStage = "Tutorial_Stage";
inline constexpr const char* FreeUnitReroll = "Free_Unit_Reroll";
inline constexpr const char* CostUnitReroll = "Cost_Unit_Reroll";
inline constexpr const char* ContinueCost = "Continue_Cost";
}  // namespace CommonKey

struct TableDataCenter {
    template <class Row>
    using Table = Korvin::Table::Data::DataContainer<Row>;

    Table<Data::Common> Common;
    Table<Data::Stage> Stage;
    Table<Data::DailyResetList> DailyResetList;
    Table<Data::Map> Map;
    Table<Data::Tile> Tile;
    Table<Data::TileSkill> TileSkill;
    Table<Data::TileStyle> TileStyle;
    Table<Data::Tutorial> Tutorial;
    Table<Data::Buff> Buff;
    Table<Data::HeroShop> HeroShop;
    Table<Data::StageRerollEvent> StageRerollEvent;
    Table<Data::GameEvent> GameEvent;
    Table<Data::Item> Item;
    Table<Data::GameItem> GameItem;
    Table<Data::ItemRewardBox> ItemRewardBox;
    Table<Data::Unit> Unit;
    Table<Data::Actions> Actions;
    Table<Data::Pass> Pass;
    Table<Data::ShopProductList> ShopProductList;

    // The load's last step. Throws InvalidDataException when a Common parameter or its value is missing.
    Korvin::Table::Data::DataLoadResult Validate() const;
};
BOOST_DESCRIBE_STRUCT(TableDataCenter, (),
                      (Common, Stage, DailyResetList, Map, Tile, TileSkill, TileStyle, Tutorial, Buff,
                       HeroShop, StageRerollEvent, GameEvent, Item, GameItem, ItemRewardBox, Unit, Actions,
                       Pass, ShopProductList))

}  // namespace Brackmoor::Data

// Rows of the tables that describe items and the store. A member is a column.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/data/battle_enums.h"
#include "game/data/item_enums.h"

namespace Brackmoor::Data {

// Anything a player can own.
struct Item {
    int Id = 0;
    std::string StringId;
    Data::ItemType ItemType{};
    int IntValue = 0;  // for StaminaTime: seconds of infinite stamina
    std::string NameId;
    std::string DescriptionId;
    std::string IconAtlas;
    std::string IconId;
};
BOOST_DESCRIBE_STRUCT(Item, (), (Id, StringId, ItemType, IntValue, NameId, DescriptionId, IconAtlas, IconId))

// A consumable battle item. Its Id is also its item id.
struct GameItem {
    int Id = 0;
    std::string StringId;
    int Unlock = 0;          // stages to clear first, the tutorial aside
    bool UseBattle = false;  // usable only during a wave, or else only between waves
    Data::GameItemKind Kind{};
    std::vector<int> IntValue;
    std::vector<std::string> StringValue;
    std::string FxName;
};
BOOST_DESCRIBE_STRUCT(GameItem, (), (Id, StringId, Unlock, UseBattle, Kind, IntValue, StringValue, FxName))

// The contents of the box item with this Id.
struct ItemRewardBox {
    int Id = 0;
    std::string StringId;
    int RandomCount = 0;  // how many different random entries are drawn
    std::vector<int> RandomItemId;
    std::vector<int> RandomItemCount;
    std::vector<int> ItemId;  // always given
    std::vector<int> ItemCount;
};
BOOST_DESCRIBE_STRUCT(ItemRewardBox, (),
                      (Id, StringId, RandomCount, RandomItemId, RandomItemCount, ItemId, ItemCount))

// A product of the store.
struct ShopProductList {
    int Id = 0;
    std::string StringId;
    std::string Title;
    std::string SubTitle;
    std::string ImageId;
    Data::ShopType ShopType{};
    Data::PriceType PriceType{};
    int CostItemId = 0;
    int CostItemValue = 0;
    std::vector<int> RewardItemId;
    std::vector<int> RewardItemValue;
    int MultipleValue = 0;
    int Order = 0;
    bool ShowUI = false;
    std::string GoogleProductId;
    std::string AppleProductId;
    float BuyPrice = 0;
    float Dollar = 0;
    std::string ProductTypeStr;
};
BOOST_DESCRIBE_STRUCT(ShopProductList, (),
                      (Id, StringId, Title, SubTitle, ImageId, ShopType, PriceType, CostItemId, CostItemValue,
                       RewardItemId, RewardItemValue, MultipleValue, Order, ShowUI, GoogleProductId,
                       AppleProductId, BuyPrice, Dollar, ProductTypeStr))

}  // namespace Brackmoor::Data

// The kinds of things a player owns, buys and unlocks. The numbers are stored in tables and saves.
#pragma once

#include <boost/describe/enum.hpp>

namespace Brackmoor::Data {

// The item ids the rules refer to. Any other id with an item row is just as valid.
enum class ItemKind {
    None = 0,
    Gold = 1,
    Stamina = 2,
    StaminaTime_15 = 11,
    StaminaTime_30 = 12,
    StaminaTime_45 = 13,
    StaminaTime_60 = 14,
    MaxStamina_4 = 15,
    Remove_AD_Basic = 21,
    Remove_AD_Premium = 22,
    Remove_AD_Upgrade = 23,
    Item_01 = 101,
    Item_02 = 102,
    Item_03 = 111,
    Item_04 = 112,
    Box_01 = 150,
    Box_02 = 151,
    Box_03 = 152,
    Unit_1001 = 1001,
    Unit_1002 = 1002,
    Unit_1003 = 1003,
    Unit_2001 = 2001,
    Unit_2002 = 2002,
    Unit_3001 = 3001,
    Unit_3002 = 3002,
    Unit_4001 = 4001,
    Unit_4002 = 4002,
    Unit_4003 = 4003,
    Unit_4004 = 4004,
    Unit_4005 = 4005,
    Unit_4006 = 4006,
    Unit_4007 = 4007,
    Unit_4008 = 4008,
    Unit_4009 = 4009,
    Unit_4010 = 4010,
    Unit_4011 = 4011,
    Unit_4012 = 4012,
    Unit_4013 = 4013,
    Unit_4014 = 4014,
};
BOOST_DESCRIBE_ENUM(ItemKind, None, Gold, Stamina, StaminaTime_15, StaminaTime_30, StaminaTime_45,
                    StaminaTime_60, MaxStamina_4, Remove_AD_Basic, Remove_AD_Premium, Remove_AD_Upgrade,
                    Item_01, Item_02, Item_03, Item_04, Box_01, Box_02, Box_03, Unit_1001, Unit_1002,
                    Unit_1003, Unit_2001, Unit_2002, Unit_3001, Unit_3002, Unit_4001, Unit_4002, Unit_4003,
                    Unit_4004, Unit_4005, Unit_4006, Unit_4007, Unit_4008, Unit_4009, Unit_4010, Unit_4011,
                    Unit_4012, Unit_4013, Unit_4014)

constexpr int ItemId(ItemKind kind) {
    return static_cast<int>(kind);
}

// What sort of thing an item row describes.
enum class ItemType {
    Goods = 1,
    Item = 2,
    GameItem = 3,
    Unit = 4,
    Box = 5,
    Pass = 6,
    StaminaTime = 7,
};
BOOST_DESCRIBE_ENUM(ItemType, Goods, Item, GameItem, Unit, Box, Pass, StaminaTime)

// The store tab of a product.
enum class ShopType {
    None = 0,
    GoldShop = 1,
    HeroShop = 2,
    PassShop = 3,
    PackageShop = 4,
    ItemShop = 5,
    RemoveAdsShop = 6,
};
BOOST_DESCRIBE_ENUM(ShopType, None, GoldShop, HeroShop, PassShop, PackageShop, ItemShop, RemoveAdsShop)

// How a product is paid.
enum class PriceType {
    InApp = 0,
    AD = 1,
    Item = 2,
    Free = 3,
};
BOOST_DESCRIBE_ENUM(PriceType, InApp, AD, Item, Free)

// How a hero is unlocked.
enum class HeroCondition {
    StageClear = 0,
    WatchAds = 1,
    Pass = 2,
    BuyCash = 3,
    BuyGold = 4,
    WinStreak = 5,
    Time = 6,
};
BOOST_DESCRIBE_ENUM(HeroCondition, StageClear, WatchAds, Pass, BuyCash, BuyGold, WinStreak, Time)

// The lobby's notification dots.
enum class RedDotKind {
    None = 0,
    RedDot_Get_Hero = 1,
    RedDot_Get_Pass = 2,
};
BOOST_DESCRIBE_ENUM(RedDotKind, None, RedDot_Get_Hero, RedDot_Get_Pass)

}  // namespace Brackmoor::Data

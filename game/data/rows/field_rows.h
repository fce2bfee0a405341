// Rows of the tables that describe maps and their tiles. A member is a column.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/data/battle_enums.h"

namespace Brackmoor::Data {

// What a cell outside its map reads as.
inline constexpr int MissingTile = -99;

// One grid row of a map: the tile ids of its cells.
struct Map {
    int Id = 0;
    std::string StringId;
    int MapId = 0;
    int GridY = 0;
    int X00 = 0;
    int X01 = 0;
    int X02 = 0;
    int X03 = 0;
    int X04 = 0;
    int X05 = 0;
    int X06 = 0;
    int X07 = 0;
    int X08 = 0;
    int X09 = 0;
    int X10 = 0;
    int X11 = 0;
    int X12 = 0;
    int X13 = 0;
    int X14 = 0;
    int X15 = 0;
    int X16 = 0;
    int X17 = 0;
    int X18 = 0;
    int X19 = 0;
    int X20 = 0;

    // The tile id in column x, or MissingTile.
    int GetTileByGridX(int x) const;
};
BOOST_DESCRIBE_STRUCT(Map, (),
                      (Id, StringId, MapId, GridY, X00, X01, X02, X03, X04, X05, X06, X07, X08, X09, X10, X11,
                       X12, X13, X14, X15, X16, X17, X18, X19, X20))

// A kind of tile.
struct Tile {
    int Id = 0;
    std::string StringId;
    int Skill = 0;  // its TileSkill row
};
BOOST_DESCRIBE_STRUCT(Tile, (), (Id, StringId, Skill))

// How a kind of tile behaves.
struct TileSkill {
    int Id = 0;
    std::string StringId;
    int Guardian = 0;  // above 0: the unit that stands here from the start
    bool IsPlace = false;
    bool IsMove = false;
    bool IsWater = false;
    std::vector<int> BanUnit;
    bool OnlySpeical = false;  // for legend heroes only
    std::vector<int> Buffs;
    bool PossibleDestroy = false;
    Data::TileSkillKind SkillKind{};
    int intValue = 0;  // a rock's hit points, or the waves before the tile opens
    float Height = 0;
};
BOOST_DESCRIBE_STRUCT(TileSkill, (),
                      (Id, StringId, Guardian, IsPlace, IsMove, IsWater, BanUnit, OnlySpeical, Buffs,
                       PossibleDestroy, SkillKind, intValue, Height))

// How a kind of tile looks in a map style.
struct TileStyle {
    int Id = 0;
    std::string StringId;
    int MapStyleId = 0;
    int TileId = 0;
    std::vector<int> SimilarTile;  // neighbours its sprite joins up with
    std::string TileAtlas;
    std::string TileSpriteName;
    std::string NameId;
    std::string DescriptionId;
    std::string TileAtlasUI;
    std::string TileSpriteUI;
};
BOOST_DESCRIBE_STRUCT(TileStyle, (),
                      (Id, StringId, MapStyleId, TileId, SimilarTile, TileAtlas, TileSpriteName, NameId,
                       DescriptionId, TileAtlasUI, TileSpriteUI))

// What a tile does to whoever is on it.
struct Buff {
    int Id = 0;
    std::string StringId;
    Data::BuffKind BuffKind{};
    int BuffValue = 0;  // hundredths for the speed and power kinds
};
BOOST_DESCRIBE_STRUCT(Buff, (), (Id, StringId, BuffKind, BuffValue))

}  // namespace Brackmoor::Data

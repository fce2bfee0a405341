// Rows of the tables that describe units and what they do. A member is a column.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/data/battle_enums.h"
#include "game/data/item_enums.h"

namespace Brackmoor::Data {

// A unit. Its Id is also its item id; its action lists hold StringIds of Actions rows.
struct Unit {
    int Id = 0;
    std::string StringId;
    bool GachaUnit = false;
    Data::UnitGridType UnitGridType{};
    Data::UnitGrade Grade{};
    std::string PrefabName;
    std::string ColorCode;
    std::string AttackType;
    int UnitSize = 0;
    float AttackPower = 0;
    float AttackSpeed = 0;
    float AttackRange = 0;  // in cells
    bool WaterPlace = false;
    std::vector<std::string> PlaceAction;
    std::vector<std::string> StartAction;
    std::vector<std::string> AttackAction;
    Data::SkillType SkillType01{};
    int SkillValue01 = 0;
    std::vector<std::string> SkillAction01;
    std::string SkillDes01Id;
    std::string NameId;
    std::string DescriptionId;
    std::string IconAtlas;
    std::string IconNameId;
    std::string AnimationAtlas;
};
BOOST_DESCRIBE_STRUCT(Unit, (),
                      (Id, StringId, GachaUnit, UnitGridType, Grade, PrefabName, ColorCode, AttackType,
                       UnitSize, AttackPower, AttackSpeed, AttackRange, WaterPlace, PlaceAction, StartAction,
                       AttackAction, SkillType01, SkillValue01, SkillAction01, SkillDes01Id, NameId,
                       DescriptionId, IconAtlas, IconNameId, AnimationAtlas))

// Something a hero or a monster does. The three field lists are read according to ActionType.
struct Actions {
    int Id = 0;
    std::string StringId;
    std::string Animation;
    int AnimationFrame = 0;  // length at 60 frames a second
    Data::TargetType TargetType{};
    bool Diagonal = false;
    int TargetValue = 0;
    int TargetCount = 0;
    Data::TargetTeam TargetTeam{};
    bool IncludeTargetSelf = false;
    Data::ActionType ActionType{};
    std::string Projectile;
    float Range = 0;
    std::vector<std::string> StringFields;
    Data::AttributeType Attribute{};
    std::vector<int> IntFields;
    std::vector<float> FloatFields;
    int Probability = 0;  // per cent
    bool Overlap = false;
    bool Eternal = false;
    std::string TargetEffect;
};
BOOST_DESCRIBE_STRUCT(Actions, (),
                      (Id, StringId, Animation, AnimationFrame, TargetType, Diagonal, TargetValue,
                       TargetCount, TargetTeam, IncludeTargetSelf, ActionType, Projectile, Range,
                       StringFields, Attribute, IntFields, FloatFields, Probability, Overlap, Eternal,
                       TargetEffect))

// How a hero is unlocked.
struct HeroShop {
    int Id = 0;
    std::string StringId;
    int UnitId = 0;
    Data::HeroCondition Condition{};
    int ConditionInt = 0;         // the threshold, or for Time the hours to wait
    std::string ConditionString;  // for BuyCash: the product
    std::vector<int> IntValues;   // for Time: hours a skip takes off, hours until the next skip
    int LinkHero = 0;             // for Time: the hero that starts the wait, or -1 for the first
};
BOOST_DESCRIBE_STRUCT(HeroShop, (),
                      (Id, StringId, UnitId, Condition, ConditionInt, ConditionString, IntValues, LinkHero))

}  // namespace Brackmoor::Data

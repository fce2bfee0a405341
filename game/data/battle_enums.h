// The vocabulary of the battle tables. A cell holds a member's name or its number.
#pragma once

#include <boost/describe/enum.hpp>

namespace Brackmoor::Data {

// How an action finds its targets.
enum class TargetType {
    None = -1,
    LastTarget = 0,
    Target = 1,
    RangeAll = 2,
    DirectionTargetAll = 3,
    RandomTarget = 4,
    All = 5,
    LastTargetRange = 6,
    Chain = 7,
    AllUnits = 8,
    RangeUnits = 9,
};
BOOST_DESCRIBE_ENUM(TargetType, None, LastTarget, Target, RangeAll, DirectionTargetAll, RandomTarget, All,
                    LastTargetRange, Chain, AllUnits, RangeUnits)

// The side an action aims at.
enum class TargetTeam {
    None = 0,
    Enemy = 1,
    Ally = 2,
};
BOOST_DESCRIBE_ENUM(TargetTeam, None, Enemy, Ally)

// What an action does.
enum class ActionType {
    None = 0,
    Damage = 1,
    StatusEffect = 2,
    Action = 3,
    Repeat = 4,
    RepeatToTarget = 5,
    ChainCheck = 6,
    ChainLock = 7,
    SpawnSubUnit = 8,
    SkillEffect = 9,
};
BOOST_DESCRIBE_ENUM(ActionType, None, Damage, StatusEffect, Action, Repeat, RepeatToTarget, ChainCheck,
                    ChainLock, SpawnSubUnit, SkillEffect)

// The element of a hit.
enum class AttributeType {
    Normal = 0,
    Fire = 1,
};
BOOST_DESCRIBE_ENUM(AttributeType, Normal, Fire)

// A timed effect on a hero or a monster.
enum class StatusEffectType {
    None = 0,
    MovSpeed = 1,
    AtkSpeed = 2,
    AtkPower = 3,
    AtkSpeedUp = 4,
    Poison = 5,
    Stun = 6,
    Burn = 7,
    Freeze = 8,
    AddAtkCount = 9,
    BuffPower = 10,
};
BOOST_DESCRIBE_ENUM(StatusEffectType, None, MovSpeed, AtkSpeed, AtkPower, AtkSpeedUp, Poison, Stun, Burn,
                    Freeze, AddAtkCount, BuffPower)

// What a tile's buff changes.
enum class BuffKind {
    None = 0,
    MovSpeed = 1,
    AtkPower = 2,
    AtkSpeed = 3,
    AtkRange = 4,
    FireDamage = 5,
};
BOOST_DESCRIBE_ENUM(BuffKind, None, MovSpeed, AtkPower, AtkSpeed, AtkRange, FireDamage)

// A tile's special behaviour.
enum class TileSkillKind {
    None = 0,
    Buff = 1,
    RemoveByAttack = 2,
    RemoveByWave = 3,
};
BOOST_DESCRIBE_ENUM(TileSkillKind, None, Buff, RemoveByAttack, RemoveByWave)

// What a battle item does.
enum class GameItemKind {
    MoreUnit = 101,
    PlaceUnit = 102,
    Thunder = 111,
    Snowstorm = 112,
    RemoveUnit = 901,
    PlaceTile = 902,
    RerollUnits = 903,
};
BOOST_DESCRIBE_ENUM(GameItemKind, MoreUnit, PlaceUnit, Thunder, Snowstorm, RemoveUnit, PlaceTile, RerollUnits)

// The shape family of a tower piece.
enum class UnitGridType {
    None = 0,
    Common4 = 1,
    Common5 = 2,
    Rare3 = 3,
    Epic2 = 4,
    Legend4 = 5,
    Unique1 = 6,
    Unique2 = 7,
    Unique3 = 8,
    Unique4 = 9,
    Ranom234 = 101,
};
BOOST_DESCRIBE_ENUM(UnitGridType, None, Common4, Common5, Rare3, Epic2, Legend4, Unique1, Unique2, Unique3,
                    Unique4, Ranom234)

// A unit's rarity. The heroes a player collects are the Legend ones.
enum class UnitGrade {
    None = 0,
    Common = 1,
    Rare = 2,
    Epic = 3,
    Legend = 4,
    Unique = 5,
};
BOOST_DESCRIBE_ENUM(UnitGrade, None, Common, Rare, Epic, Legend, Unique)

// When a unit's skill acts.
enum class SkillType {
    None = 0,
    AttackCount = 1,
    Passive = 2,
};
BOOST_DESCRIBE_ENUM(SkillType, None, AttackCount, Passive)

}  // namespace Brackmoor::Data

// The records of content/data, as docs/content.md describes them.
#pragma once

#include <boost/describe.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "game/common/prelude.h"

namespace Brackmoor::Game {

struct ClipEventData {
    float Time = 0;
    std::string Name;
    int Value = 0;
};
// Boost.Describe knows only the members listed here, by these names. A field added to the struct
// but not to the list stays unseen by code that walks the description, and the same holds for the
// lists below.
BOOST_DESCRIBE_STRUCT(ClipEventData, (), (Time, Name, Value))

struct ClipData {
    float Length = 0;
    bool Loop = false;
    std::string Next, SpeedParameter;
    std::vector<ClipEventData> Events;
};
BOOST_DESCRIBE_STRUCT(ClipData, (), (Length, Loop, Next, SpeedParameter, Events))

// By the animator's state.
using ClipSet = std::map<std::string, ClipData>;

// Unit has to stay first: it is the zero value, which a template has when its Class is not set.
enum class UnitClass { Unit, GateKeeperUnit, SubUnitWild, UniqueUnit };
BOOST_DESCRIBE_ENUM(UnitClass, Unit, GateKeeperUnit, SubUnitWild, UniqueUnit)

struct UnitTemplateData {
    UnitClass Class{};
    std::string Clips;
    int Size = 1;
    // One number fills both coordinates, so the default is (0, 0).
    Vec2 Shoot{0};
    std::vector<std::string> AttackSounds;
    std::string SkillSound, SkillEffect;
    int SkillInterval = 0;
};
BOOST_DESCRIBE_STRUCT(UnitTemplateData, (),
                      (Class, Clips, Size, Shoot, AttackSounds, SkillSound, SkillEffect, SkillInterval))

struct MonsterTemplateData {
    std::string Atlas, Clips;
};
BOOST_DESCRIBE_STRUCT(MonsterTemplateData, (), (Atlas, Clips))

struct ProjectileTemplateData {
    std::string Sprite;
    float Speed = 1, ArcHeight = 0;
};
BOOST_DESCRIBE_STRUCT(ProjectileTemplateData, (), (Sprite, Speed, ArcHeight))

struct EffectTemplateData {
    std::string Sprite;
    int Frames = 1;
    float Length = 0;
    bool Loop = false;
    // A grid of 1 by 1, which matches the default of a single frame.
    Vec2Int Grid{1};
};
BOOST_DESCRIBE_STRUCT(EffectTemplateData, (), (Sprite, Frames, Length, Loop, Grid))

}  // namespace Brackmoor::Game

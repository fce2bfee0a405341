// Rows of the tables that describe stages and what happens around them. A member is a column.
#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/data/progress_enums.h"

namespace Brackmoor::Data {

// A named parameter of the game, found by its StringId.
struct Common {
    int Id = 0;
    std::string StringId;
    std::vector<int> Value01;
    std::vector<int> Value02;
};
BOOST_DESCRIBE_STRUCT(Common, (), (Id, StringId, Value01, Value02))

// One playable stage.
struct Stage {
    int Id = 0;
    std::string StringId;
    std::string NameId;
    int SuccessRate = 0;  // per cent: the lower, the harder
    int Chapter = 0;
    int StageNumber = 0;
    int MapStyle = 0;
    int MapId = 0;
    std::vector<int> MapSize;  // columns, rows
    std::string MapPrefab;
    std::vector<int> UseUnit;  // the units the tower shop offers
    std::vector<int> UseLegend;
    std::vector<int> UnitCount;  // pieces to place in the first wave, and in each later one
    int TotalWave = 0;
    int MonSpawn = 0;  // monsters per wave
    float MonHp = 0;
    float MonHpAdd = 0;  // share of MonHp added with each wave
    float MonSpeed = 0;
    float MonSpeedAdd = 0;
    std::vector<int> BossWave;  // the three lists below follow this one by index
    std::vector<int> BossHp;
    std::vector<float> BossSpeed;
    std::vector<std::string> BossPrefab;
    std::vector<int> ClearReward;  // item id, count, item id, count, ...
    std::vector<int> NewUnits;
};
BOOST_DESCRIBE_STRUCT(Stage, (),
                      (Id, StringId, NameId, SuccessRate, Chapter, StageNumber, MapStyle, MapId, MapSize,
                       MapPrefab, UseUnit, UseLegend, UnitCount, TotalWave, MonSpawn, MonHp, MonHpAdd,
                       MonSpeed, MonSpeedAdd, BossWave, BossHp, BossSpeed, BossPrefab, ClearReward, NewUnits))

// One step of a stage's tutorial. Steps run in file order.
struct Tutorial {
    int Id = 0;
    std::string StringId;
    int Stage = 0;
    int TutorialStep = 0;
    Data::TutorialStep StepKind{};
    int IntValue = 0;
    int ObjectId = 0;
    int MessagePosition = 0;
    std::string MessageId;
};
BOOST_DESCRIBE_STRUCT(Tutorial, (),
                      (Id, StringId, Stage, TutorialStep, StepKind, IntValue, ObjectId, MessagePosition,
                       MessageId))

// An event that may take the place of a lobby panel.
struct StageRerollEvent {
    int Id = 0;
    std::string StringId;
    int Weight = 0;
    Data::GameEventCondition EventKind{};
    int IntValue = 0;
    int RewardId = 0;
    int RewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(StageRerollEvent, (),
                      (Id, StringId, Weight, EventKind, IntValue, RewardId, RewardValue))

// A game event. Its Id is the number of its kind.
struct GameEvent {
    int Id = 0;
    std::string StringId;
    Data::GameEventKind EventKind{};
    int KeepTime = 0;    // seconds it runs, or no limit at 0 and below
    int EventValue = 0;  // the count to reach
    std::vector<int> RewardId;
    std::vector<int> RewardValue;
    int ActivateCondition = 0;  // the count at which it starts for sure
    int ActivateValue = 0;      // per cent chance that it starts earlier
    std::string NameId;
    std::string StartDesId;
    std::string StartBtnId;
    std::string WarningDesId;
    std::vector<std::string> WarningBtnId;
    std::string SuccessDesId;
    std::string SuccessBtnId;
};
BOOST_DESCRIBE_STRUCT(GameEvent, (),
                      (Id, StringId, EventKind, KeepTime, EventValue, RewardId, RewardValue,
                       ActivateCondition, ActivateValue, NameId, StartDesId, StartBtnId, WarningDesId,
                       WarningBtnId, SuccessDesId, SuccessBtnId))

// A daily limit. Its StringId is the name of a DailyResetKind.
struct DailyResetList {
    int Id = 0;
    std::string StringId;
    int MaxCount = 0;
};
BOOST_DESCRIBE_STRUCT(DailyResetList, (), (Id, StringId, MaxCount))

// One step of the stage-clear pass.
struct Pass {
    int Id = 0;
    std::string StringId;
    int PassId = 0;  // 0 for a step of every pass
    int RewardNumber = 0;
    int Exp = 0;  // cleared stages needed
    int RewardId = 0;
    int RewardValue = 0;
    int PremiumRewardId = 0;
    int PremiumRewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(Pass, (),
                      (Id, StringId, PassId, RewardNumber, Exp, RewardId, RewardValue, PremiumRewardId,
                       PremiumRewardValue))

}  // namespace Brackmoor::Data

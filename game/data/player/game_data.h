// The player's saved state. Member names are the keys of the stored document, so none may be renamed. Times
// are UTC, and a default DateTime means "never". Records that callers hold on to sit in deques, where an
// append moves nothing.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/core/date_time.h"
#include "game/common/prelude.h"
#include "game/data/player/db_item.h"
#include "game/data/progress_enums.h"

namespace Brackmoor::Data {

struct AttendanceData {
    DateTime CreateTime;
    DateTime LastLoginTime;
    int AttendanceCount = 0;  // days on which the game was started
};
BOOST_DESCRIBE_STRUCT(AttendanceData, (), (CreateTime, LastLoginTime, AttendanceCount))

struct DailyPlayHistoryData {
    std::string id;  // the name of a DailyResetKind
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(DailyPlayHistoryData, (), (id, count))

struct DailyPlayHistoryDataList {
    DateTime LastTime;  // of the last reset
    std::deque<DailyPlayHistoryData> Datas;
};
BOOST_DESCRIBE_STRUCT(DailyPlayHistoryDataList, (), (LastTime, Datas))

struct TimeEventData {
    TimeEventKind Kind{};
    int IntValue = 0;  // for GetHero, the unit id
    DateTime startTime;
    DateTime endTime;
    DateTime skipTime;  // the wait cannot be shortened again before this
};
BOOST_DESCRIBE_STRUCT(TimeEventData, (), (Kind, IntValue, startTime, endTime, skipTime))

struct UserDataStorage {
    std::string UserName;
    int TotalBuyCount = 0;
    float TotalBuyAmount = 0;
    int WatchedAdsCount = 0;
    DateTime InfinityStaminaEndTime;
    DailyPlayHistoryDataList DailyPlayHistory;
    std::deque<TimeEventData> TimeEventDatas;
    std::vector<int> UnlockItems;
    std::vector<int> PlayedTutorial;
    std::optional<Data::AttendanceData> AttendanceData;
};
BOOST_DESCRIBE_STRUCT(UserDataStorage, (),
                      (UserName, TotalBuyCount, TotalBuyAmount, WatchedAdsCount, InfinityStaminaEndTime,
                       DailyPlayHistory, TimeEventDatas, UnlockItems, PlayedTutorial, AttendanceData))

struct PlayingData {
    DateTime StartTime;
};
BOOST_DESCRIBE_STRUCT(PlayingData, (), (StartTime))

struct RecentlyPlayData {
    int Stage = 0;
    int Wave = 0;      // -1 once the play was won
    int PlayTime = 0;  // seconds
    std::vector<DBItem> UsedItems;
};
BOOST_DESCRIBE_STRUCT(RecentlyPlayData, (), (Stage, Wave, PlayTime, UsedItems))

struct ChapterData {
    int Chapter = 0;
    std::vector<int> ClearStages;  // in the order first cleared
    std::vector<int> ThumbsUpStages;
    DateTime LastClearTime;
    std::optional<Data::RecentlyPlayData> RecentlyPlayData;

    // False when the stage had been cleared before.
    bool AddClearStage(int stage);
    void OnThumbsUp(int stage);
    void OffThumbsUp(int stage);
};
BOOST_DESCRIBE_STRUCT(ChapterData, (),
                      (Chapter, ClearStages, ThumbsUpStages, LastClearTime, RecentlyPlayData))

struct StageDataStorage {
    int WinStreak = 0;
    int HighWinStreak = 0;
    int CurrentChapter = 1;
    int CurrentStage = 1;
    std::optional<Data::PlayingData> PlayingData;  // found at a start, it marks an abandoned play
    std::deque<ChapterData> ChapterDatas;
};
BOOST_DESCRIBE_STRUCT(StageDataStorage, (),
                      (WinStreak, HighWinStreak, CurrentChapter, CurrentStage, PlayingData, ChapterDatas))

struct ItemDataStorage {
    DateTime StartTimeStamina;  // when the point now charging began to
    std::deque<DBItem> Items;
    std::deque<DBItem> UsedItems;  // totals spent
};
BOOST_DESCRIBE_STRUCT(ItemDataStorage, (), (StartTimeStamina, Items, UsedItems))

struct PassData {
    int PassId = 0;
    std::vector<int> NormalRewards;  // the reward numbers claimed
    std::vector<int> PremiumRewards;
};
BOOST_DESCRIBE_STRUCT(PassData, (), (PassId, NormalRewards, PremiumRewards))

struct PassDataStorage {
    std::deque<PassData> Datas;
};
BOOST_DESCRIBE_STRUCT(PassDataStorage, (), (Datas))

struct EventData {
    int EventId = 0;
    GameEventState State{};
    bool TimeAttack = false;  // whether EndTime applies
    DateTime StartTime;
    DateTime EndTime;
    int TargetValue = 0;  // the count to reach; after the end, the wins since
    int Value = 0;        // the count reached; after the end, the plays since
    int CompletedCount = 0;

    // Moves to an end state, where the two counts start again from 0.
    void End(GameEventState endState);
};
BOOST_DESCRIBE_STRUCT(EventData, (),
                      (EventId, State, TimeAttack, StartTime, EndTime, TargetValue, Value, CompletedCount))

struct EventDataStorage {
    std::deque<EventData> Datas;
};
BOOST_DESCRIBE_STRUCT(EventDataStorage, (), (Datas))

// A part or a list that the stored document lacks reads as a fresh one.
struct GameData {
    Data::UserDataStorage UserDataStorage;
    Data::StageDataStorage StageDataStorage;
    Data::ItemDataStorage ItemDataStorage;
    Data::PassDataStorage PassDataStorage;
    Data::EventDataStorage EventDataStorage;

    // As JSON.
    std::string ToString() const;
};
BOOST_DESCRIBE_STRUCT(GameData, (),
                      (UserDataStorage, StageDataStorage, ItemDataStorage, PassDataStorage, EventDataStorage))

}  // namespace Brackmoor::Data

// Attendance, daily limits, waiting times and the player's totals. A day is a UTC date of the server's clock.
#include "engine/core/log.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/player/records.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Data {
namespace {

// Keeps the player's counters and clocks in the user storage: attendance, actions limited per day,
// waiting times, purchases, watched ads and one-time unlocks. Day changes are noticed by comparing
// a stored time with the server's date, so the checks must be called for a new day to take effect.
// Waiting times are stored as end times and need no ticking. Most changes save when asked, and
// queries return defaults where no record exists.
bool IsToday(DateTime time) {
    return time.Date() == Util::GetServerTime().Date();
}

std::string KeyOf(DailyResetKind kind) {
    return EnumName(kind);
}

}  // namespace

void GameDataManager::InitUserData() {
    if (const HeroShop* first = TableDataManager::Instance().GetHeroShopStartCheck(); !first) {
        Log::ErrorOnce("The HeroShop table has no first timed hero.");
    } else if (!HasUnit(first->UnitId)) {
        StartTimeEvent(TimeEventKind::GetHero, first->UnitId, first->ConditionInt, true);
    }
    CheckAttendence();
}

void GameDataManager::CheckAttendence() {
    if (!IsInit()) return;
    // A reference to the stored optional, so the assignment below creates the saved record itself.
    std::optional<AttendanceData>& attendance = UserDataStorage().AttendanceData;
    if (!attendance) attendance = AttendanceData{.CreateTime = Util::GetServerTime()};
    // Counts days and not logins: two visits on Monday and one on Wednesday make 2.
    if (IsToday(attendance->LastLoginTime)) return;
    attendance->LastLoginTime = Util::GetServerTime();
    ++attendance->AttendanceCount;
    SaveAndCommitIf(true);
}

int GameDataManager::AttendenceCount() {
    return UserDataStorage().AttendanceData.value_or(AttendanceData()).AttendanceCount;
}

DailyPlayHistoryData GameDataManager::AddDailyData(DailyResetKind kind, bool save) {
    if (IsInit()) {
        // Counters are stored under the enum's name, so renaming a kind would separate it from its
        // saved count. The limit is not tested here.
        ++FindOrAddRecord(UserDataStorage().DailyPlayHistory.Datas, &DailyPlayHistoryData::id, {KeyOf(kind)})
              .count;
        SaveAndCommitIf(save);
    }
    return GetDailyData(kind);
}

DailyPlayHistoryData GameDataManager::GetDailyData(DailyResetKind kind) {
    const auto* counter =
        FindRecord(UserDataStorage().DailyPlayHistory.Datas, &DailyPlayHistoryData::id, KeyOf(kind));
    // A missing counter is answered with a new one that is not stored, so reading does not change
    // the save.
    return counter ? *counter : DailyPlayHistoryData{KeyOf(kind)};
}

int GameDataManager::GetDailyCount(DailyResetKind kind) {
    return GetDailyData(kind).count;
}

int GameDataManager::GetDailyMaxCount(DailyResetKind kind) {
    if (const DailyResetList* row = TableDataManager::Instance().GetDailyResetList(KeyOf(kind)))
        return row->MaxCount;
    // Without a row the limit is 0, which leaves no uses of the action.
    Log::ErrorOnce("The DailyResetList table has no row " + KeyOf(kind) + ".");
    return 0;
}

int GameDataManager::GetDailyRemainCount(DailyResetKind kind) {
    // Goes below zero when more uses were booked than allowed: a limit of 2 and a count of 3 give
    // -1. Test for > 0, not for != 0.
    return GetDailyMaxCount(kind) - GetDailyCount(kind);
}

void GameDataManager::CheckDailyData() {
    // Call this before the day's counts are read or raised. AddDailyData does not look at the
    // date, so until then yesterday's counts still stand.
    if (!IsToday(UserDataStorage().DailyPlayHistory.LastTime)) ResetDailyData();
}

void GameDataManager::ResetDailyData() {
    if (!IsInit()) return;
    DailyPlayHistoryDataList& history = UserDataStorage().DailyPlayHistory;
    // The counters stay in the list and go back to 0. LastTime then marks the day as handled, so
    // CheckDailyData does not reset again before the next date.
    for (DailyPlayHistoryData& counter : history.Datas) counter.count = 0;
    history.LastTime = Util::GetServerTime();
    SaveAndCommitIf(true);
}

TimeEventData* GameDataManager::StartTimeEvent(TimeEventKind kind, int value, int duration, bool save) {
    if (!IsInit()) return nullptr;
    // One event per kind and value. A finished event is returned too, so a wait cannot be
    // restarted by asking for it again.
    if (TimeEventData* running = GetTimeEvent(kind, value)) return running;
    const DateTime now = Util::GetServerTime();
    // The duration is in hours: 24 started at 10:00 ends at 10:00 the next day.
    UserDataStorage().TimeEventDatas.push_back({kind, value, now, now.AddHours(duration), now});
    SaveAndCommitIf(save);
    return &UserDataStorage().TimeEventDatas.back();
}

TimeEventData* GameDataManager::GetTimeEvent(TimeEventKind kind, int value) {
    for (TimeEventData& event : UserDataStorage().TimeEventDatas) {
        // Finished events match as well, which HasWaitedFor relies on to see that the wait is
        // over.
        if (event.Kind == kind && event.IntValue == value) return &event;
    }
    return nullptr;
}

TimeEventData* GameDataManager::DecreaseTimeEvent(TimeEventKind kind, int value, int decreaseTime,
                                                  int coolTime, bool save) {
    TimeEventData* event = GetTimeEvent(kind, value);
    if (!event) return nullptr;
    // The end may land in the past, which completes the wait: taking 4 hours from 20:00 gives
    // 16:00, already over at 17:00.
    event->endTime = event->endTime.AddHours(-decreaseTime);
    // The cooldown is counted from now and does not depend on the new end time.
    event->skipTime = Util::GetServerTime().AddHours(coolTime);
    SaveAndCommitIf(save);
    return event;
}

int GameDataManager::GetTotalBuyCount() {
    return UserDataStorage().TotalBuyCount;
}

void GameDataManager::AddTotalBuyCount(float amount, bool save) {
    if (!IsInit()) return;
    // The amount and the number of purchases rise together, and one save covers both.
    UserDataStorage().TotalBuyAmount += amount;
    ++UserDataStorage().TotalBuyCount;
    SaveAndCommitIf(save);
}

int GameDataManager::GetWatchedAdsCount() {
    return UserDataStorage().WatchedAdsCount;
}

void GameDataManager::AddWatchedAds() {
    if (!IsInit()) return;
    // PossibleGetUnit compares this total with the demand of heroes unlocked by ads.
    ++UserDataStorage().WatchedAdsCount;
    Save();
}

bool GameDataManager::PlayTutorial(int stage) {
    // True the first time a stage's tutorial is recorded and false after that, so the result can
    // decide whether to play it.
    if (!IsInit() || !AddOnce(UserDataStorage().PlayedTutorial, stage)) return false;
    SaveAndCommitIf(true);
    return true;
}

std::vector<int>& GameDataManager::UnlockItems() {
    return UserDataStorage().UnlockItems;
}

bool GameDataManager::IsUnlockItem(int id) {
    return Holds(UnlockItems(), id);
}

void GameDataManager::UnlockItem(int id) {
    // A repeated unlock stops here, so it neither saves nor raises the event again.
    if (!IsInit() || !AddOnce(UnlockItems(), id)) return;
    SaveAndCommitIf(true);
    // Raised after the save, so listeners that call IsUnlockItem already get true.
    ItemUnlocked().Raise(id);
}

}  // namespace Brackmoor::Data

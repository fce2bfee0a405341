// Game events, of which the win streak is one.
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/player/records.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Data {
namespace {

EventData* FindEvent(int id) {
    return FindRecord(GameDataManager::EventDataStorage().Datas, &EventData::EventId, id);
}

// Once the streak is over, TargetValue and Value serve as tallies. While the event is active they
// are its goal and progress, so counting here would corrupt them.
void CountAfterWinStreak(int EventData::* counter) {
    EventData* event = FindEvent(static_cast<int>(GameEventKind::WinStreak));
    if (!event || event->State == GameEventState::Activate) return;
    ++(event->*counter);
    GameDataManager::Save();
}

}  // namespace

// Expiry is applied on reading: the first query past EndTime turns an active event into
// EndTimeOver, which zeroes both counts. The record is handed out even when the answer is false.
bool GameDataManager::GetGameEvent(int id, EventData*& event) {
    event = FindEvent(id);
    if (!event) return false;
    if (!event->TimeAttack || Util::GetRemainTime(event->EndTime) > 0) return true;
    if (event->State == GameEventState::Activate) {
        event->End(GameEventState::EndTimeOver);
        Save();
    }
    return false;
}

bool GameDataManager::GetGameEvent(GameEventKind kind, EventData*& event) {
    return GetGameEvent(static_cast<int>(kind), event);
}

EventData* GameDataManager::CreateGameEvent(GameEventKind kind) {
    // With no document the storage is the shared blank one, and a record pushed there would show
    // up in later reads.
    if (!IsInit()) return nullptr;
    const int id = static_cast<int>(kind);
    if (!FindEvent(id)) {
        EventDataStorage().Datas.push_back({.EventId = id});
        SaveAndCommitIf(true);
    }
    return FindEvent(id);
}

EventData* GameDataManager::StartEvent(int id) {
    if (!IsInit()) return nullptr;
    const GameEvent* row = TableDataManager::Instance().GetGameEvent(id);
    if (!row) {
        Log::ErrorOnce(Format("The GameEvent table has no row {0}.", id));
        return nullptr;
    }
    // A restart reuses the record, so CompletedCount carries over from earlier runs.
    EventData& event = FindOrAddRecord(EventDataStorage().Datas, &EventData::EventId, {.EventId = id});
    event.State = GameEventState::Activate;
    event.StartTime = Util::GetServerTime();
    event.TimeAttack = row->KeepTime > 0;
    // With a KeepTime of 0 an old EndTime may remain; GetGameEvent ignores it because TimeAttack
    // is false.
    if (event.TimeAttack) event.EndTime = event.StartTime.AddSeconds(row->KeepTime);
    event.Value = 0;
    event.TargetValue = row->EventValue;
    SaveAndCommitIf(true);
    return &event;
}

void GameDataManager::GiveupEvent(int id) {
    if (EventData* event = FindEvent(id)) {
        event->End(GameEventState::EndFailed);
        SaveAndCommitIf(true);
    }
}

// With a TargetValue of 3, the first two calls answer false and the third true; a fourth answers
// false, since the state is Completed by then. Saving is left to the caller.
bool GameDataManager::AddCountEvent(int id) {
    EventData* event = FindEvent(id);
    if (!event || event->State != GameEventState::Activate) return false;
    if (++event->Value < event->TargetValue) return false;
    event->State = GameEventState::Completed;
    ++event->CompletedCount;
    return true;
}

void GameDataManager::AddWinCountEndWinStreak() {
    CountAfterWinStreak(&EventData::TargetValue);
}

void GameDataManager::AddPlayCountEndWinStreak() {
    CountAfterWinStreak(&EventData::Value);
}

}  // namespace Brackmoor::Data

// Progress through the stages, and the booking of each play.
#include "engine/core/random.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/player/records.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Data {
namespace {

// Until more stages than this are cleared after the tutorial, only the easiest are drawn.
constexpr int BeginnerClears = 2;

void ExtendWinStreak(StageDataStorage& stages) {
    ++stages.WinStreak;
    // The best streak rises together with the current one and is kept when FailStage sets the
    // current one back to 0.
    stages.HighWinStreak = std::max(stages.HighWinStreak, stages.WinStreak);
}

// True when the win completes the event.
bool CountWinForStreakEvent() {
    EventData* event = nullptr;
    if (!GameDataManager::GetGameEvent(GameEventKind::WinStreak, event)) return false;
    // Wins after the event's reward was given are also counted separately, before the ordinary
    // count below.
    if (event->State == GameEventState::EndCompleted) GameDataManager::AddWinCountEndWinStreak();
    return GameDataManager::AddCountEvent(event->EventId);
}

void FailStreakEvent() {
    EventData* event = nullptr;
    // Fails a running event only. One that is Completed with its reward still to be given keeps
    // its state through a loss.
    if (GameDataManager::GetGameEvent(GameEventKind::WinStreak, event) &&
        event->State == GameEventState::Activate) {
        event->End(GameEventState::EndFailed);
    }
}

}  // namespace

int GameDataManager::GetCurrentChapter() {
    return StageDataStorage().CurrentChapter;
}

int GameDataManager::GetCurrentStage() {
    return StageDataStorage().CurrentStage;
}

void GameDataManager::SetStageData(int stage, bool save) {
    if (!IsInit()) return;
    StageDataStorage().CurrentStage = stage;
    SaveAndCommitIf(save);
}

int GameDataManager::WinStreak() {
    return StageDataStorage().WinStreak;
}

int GameDataManager::HighWinStreak() {
    return StageDataStorage().HighWinStreak;
}

std::deque<ChapterData>& GameDataManager::GetChapterDatas() {
    return StageDataStorage().ChapterDatas;
}

ChapterData& GameDataManager::GetChapterData(int chapter) {
    // Creates the record on first use. The list is a deque that grows at its end, so a reference
    // taken here stays valid when other chapters are added later.
    return FindOrAddRecord(GetChapterDatas(), &ChapterData::Chapter, {.Chapter = chapter});
}

ChapterData& GameDataManager::GetCurrentChapterData() {
    return GetChapterData(GetCurrentChapter());
}

bool GameDataManager::IsClearChapter(int chapter) {
    const std::vector<int>& cleared = GetChapterData(chapter).ClearStages;
    // Compares stage numbers with the table instead of comparing counts. A chapter without stages
    // in the table counts as cleared.
    return std::ranges::all_of(TableDataManager::Instance().GetStages(chapter),
                               [&](const Stage* stage) { return Holds(cleared, stage->StageNumber); });
}

int GameDataManager::GetCountClearStage(bool includeTutorial) {
    if (!IsInit()) return 0;
    // Starts below zero to take the tutorial out: with 5 tutorial stages and 7 cleared the result
    // is 2, and with 3 cleared it is -2. The bool parameter matters, since an int argument selects
    // the overload for one chapter.
    int count = includeTutorial ? 0 : -TableDataManager::Instance().TutorialStage();
    for (const ChapterData& chapter : GetChapterDatas())
        count += static_cast<int>(chapter.ClearStages.size());
    return count;
}

int GameDataManager::GetCountClearStage(int chapter) {
    // Looks the record up without creating it, unlike GetChapterData, so a count for an untouched
    // chapter is 0 and adds nothing.
    const ChapterData* record = FindRecord(GetChapterDatas(), &ChapterData::Chapter, chapter);
    return record ? static_cast<int>(record->ClearStages.size()) : 0;
}

int GameDataManager::RemainStageCount(int chapter) {
    return static_cast<int>(std::ssize(TableDataManager::Instance().GetStages(chapter)) -
                            std::ssize(GetChapterData(chapter).ClearStages));
}

const Stage* GameDataManager::GetRandomStage(int chapter, int before) {
    const std::vector<int>& cleared = GetChapterData(chapter).ClearStages;
    // Counts clears in all chapters. After the tutorial, 0, 1 or 2 clears keep the draw to level
    // 1, and the third opens the other levels.
    const bool easyOnly = GetCountClearStage(false) <= BeginnerClears;
    Rows<Stage> candidates = TableDataManager::Instance().GetStages(chapter);
    // Takes out the stage just played, those already cleared and, for beginners, those above the
    // easiest level.
    std::erase_if(candidates, [&](const Stage* stage) {
        return stage->StageNumber == before || Holds(cleared, stage->StageNumber) ||
               (easyOnly && Util::GetLevel(stage->SuccessRate) != 1);
    });
    // Null tells ClearStage to leave the current stage as it is.
    if (candidates.empty()) return nullptr;
    return candidates[Random::Shared().Next(0, static_cast<int>(candidates.size()))];
}

bool GameDataManager::IsThumbsUpStage(int chapter, int stage) {
    return Holds(GetChapterData(chapter).ThumbsUpStages, stage);
}

bool GameDataManager::ThumbsUpStage(int chapter, int stage) {
    if (!IsInit()) return false;
    // Works as a switch: the state is read before the change, and the new state is returned.
    const bool turnOn = !IsThumbsUpStage(chapter, stage);
    if (turnOn) {
        GetChapterData(chapter).OnThumbsUp(stage);
    } else {
        GetChapterData(chapter).OffThumbsUp(stage);
    }
    Save();
    return turnOn;
}

void GameDataManager::SetPlayingGame() {
    if (!IsInit()) return;
    // Marks a play as open. It is saved at once so that InitStage can find it at the next start if
    // the play was never ended.
    StageDataStorage().PlayingData = PlayingData{Util::GetServerTime()};
    SaveAndCommitIf(true);
}

void GameDataManager::ResetPlayingGame() {
    // Without this mark InitStage books nothing, so a play that ended through ClearStage or
    // FailStage is not charged again.
    StageDataStorage().PlayingData.reset();
    SaveAndCommitIf(true);
}

RecentlyPlayData GameDataManager::GetRecentlyPlayData(int chapter) {
    return GetChapterData(chapter).RecentlyPlayData.value_or(RecentlyPlayData());
}

void GameDataManager::SaveRecentlyPlayData(int chapter, int stage, int wave, int playTime,
                                           std::vector<DBItem> usedItems) {
    if (!IsInit()) return;
    // Replaces the chapter's previous snapshot. InitStage books an interrupted play from these
    // values.
    GetChapterData(chapter).RecentlyPlayData = RecentlyPlayData{stage, wave, playTime, std::move(usedItems)};
    SaveAndCommitIf(true);
}

bool GameDataManager::ClearStage(int chapter, int stage, PlaySummary play) {
    if (!IsInit()) return false;
    ChapterData& record = GetChapterData(chapter);
    // The clear is recorded before the next stage is drawn, so GetRandomStage already counts this
    // win.
    if (record.AddClearStage(stage)) record.LastClearTime = Util::GetServerTime();

    const int lastTutorialStage = TableDataManager::Instance().TutorialStage();
    // Tutorial stages follow each other in order: with 5 as the last one, stage 3 leads to 4,
    // while stage 5 leads to a random draw.
    if (stage < lastTutorialStage) {
        SetStageData(stage + 1, false);
    } else if (const Stage* next = GetRandomStage(chapter, stage)) {
        SetStageData(next->StageNumber, false);
    }
    // Tutorial wins in the first chapter do not build the streak. With 5 as the last tutorial
    // stage, it begins to grow at stage 6, or in any later chapter.
    if (chapter > 1 || stage > lastTutorialStage) ExtendWinStreak(StageDataStorage());
    const bool completedEvent = CountWinForStreakEvent();

    // Also saves the changes above, which were made without saving. It runs before MatchEnded so
    // that listeners meet the finished state.
    ResetPlayingGame();
    MatchEnded().Raise({chapter, stage, MatchResult::Win, std::move(play)});
    return completedEvent;
}

void GameDataManager::FailStage(bool giveup, int lastWave, int totalWave, int playTime,
                                std::vector<DBItem> usedItem) {
    if (!IsInit()) return;
    StageDataStorage().WinStreak = 0;
    FailStreakEvent();
    // The result is ignored on purpose of the flow: during unlimited stamina UseItem spends
    // nothing and returns false, and the loss is still booked.
    UseItem(ItemKind::Stamina, 1, false);

    // Saves the streak, the event and the stamina spent above, none of which was committed on its
    // own.
    ResetPlayingGame();
    const MatchResult result = giveup ? MatchResult::GiveUp : MatchResult::Loss;
    // A loss does not move the current stage, so the event can take chapter and stage from the
    // saved progress.
    MatchEnded().Raise({GetCurrentChapter(),
                        GetCurrentStage(),
                        result,
                        {lastWave, totalWave, playTime, std::move(usedItem)}});
}

// Settles a play that was still open when the game last stopped, by booking it as given up from
// the chapter's last snapshot. It does nothing when no play is marked as open.
void GameDataManager::InitStage() {
    const std::optional<PlayingData> playing = StageDataStorage().PlayingData;
    if (!playing) return;
    // The later of the two: a point that recharged while the play ran has been counted once already.
    DateTime& chargeStart = ItemDataStorage().StartTimeStamina;
    // With a play begun at 10:20, a clock at 10:00 moves to 10:20 and one at 10:30 stays. Both
    // branches below save it.
    chargeStart = std::max(chargeStart, playing->StartTime);

    const RecentlyPlayData last = GetRecentlyPlayData(GetCurrentChapter());
    if (const Stage* stage = TableDataManager::Instance().GetStage(GetCurrentChapter(), last.Stage)) {
        FailStage(true, last.Wave, stage->TotalWave, last.PlayTime, last.UsedItems);
    } else {
        // With no table row for the snapshot's stage, only the mark is removed: no stamina is
        // spent and the streak stays.
        ResetPlayingGame();
    }
}

}  // namespace Brackmoor::Data

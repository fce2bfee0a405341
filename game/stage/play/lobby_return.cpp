// What frames a play: the win-streak event at its start, and the way back to the lobby.
#include <optional>

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "game/common/event_manager.h"
#include "game/common/util.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/hud/game_ui_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/startup/event_log_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/startup/scene_controller.h"
#include "game/ui/popups/block_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/rewards/event_popup.h"
#include "game/ui/rewards/item_reward_popup.h"
#include "game/ui/settings/review_popup.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/tutorial/out_tutorial_popup.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;
using Data::GameEventState;

constexpr auto WinStreak = Data::GameEventKind::WinStreak;
// The store review is asked for after this many clears outside the tutorial.
constexpr int ClearsBeforeReview = 3;

// Callers must check for null; without the row the event neither starts nor pays.
const Data::GameEvent* WinStreakRow() {
    const Data::GameEvent* const row = Data::TableDataManager::Instance().GetGameEvent(WinStreak);
    if (!row) Log::ErrorOnce("There is no GameEvent row for the win streak");
    return row;
}

// Out of 100, for a record that has counted this play. The event rests for three plays after it has ended, or
// for three clears after it has paid, and while it rests no chance is drawn at all.
std::optional<int> ChanceToStart(const Data::EventData& record, const Data::GameEvent& row) {
    // With ActivateCondition 10 and ActivateValue 20, a record that is not in EndCompleted draws
    // nothing at Value 2, has a chance of 20 from 3 to 9, and is certain from 10 on.
    if (record.Value >= row.ActivateCondition) return 100;
    // PayCompletedEvent sets both counters to 0, and from then on TargetValue tells how long the
    // event has rested, while Value goes on counting plays.
    const int rested = record.State == GameEventState::EndCompleted ? record.TargetValue : record.Value;
    if (rested < 3) return std::nullopt;
    return row.ActivateValue;
}

// The popup opens during the call itself, and the task handed back only waits for its answer.
// Popup needs a Show without arguments.
template <class Popup>
Task<bool> ShowAndAwait() {
    Popup& popup = PopupManager::Instance().OpenPopup<Popup>();
    popup.Show();
    return popup.AwaitResult();
}

Task<> PayCompletedEvent() {
    Data::EventData* record = nullptr;
    if (!GameDataManager::GetGameEvent(WinStreak, record) || record->State != GameEventState::Completed ||
        !WinStreakRow())
        co_return;

    const std::vector<Data::DBItem> rewards =
        Util::GetRequireItems(WinStreakRow()->RewardId, WinStreakRow()->RewardValue);
    for (const Data::DBItem& reward : rewards) GameDataManager::AddItem(reward.Id, reward.Count, false, true);
    // The record is closed and saved before any popup opens. Were this left until after the wait,
    // a game closed in the meantime would find the event still Completed and pay it again.
    record->State = GameEventState::EndCompleted;
    record->TargetValue = record->Value = 0;
    GameDataManager::Save();
    GameDataManager::Commit();

    EventPopup& popup = PopupManager::Instance().OpenPopup<EventPopup>();
    popup.ShowSuccess(*record);
    // The list of rewards follows only once the success popup has been answered, so the two do not
    // overlap.
    co_await popup.AwaitResult();
    PopupManager::Instance().OpenPopup<ItemRewardPopup>().Show(rewards);
}

}  // namespace

// Counts this play for the win-streak event and may start the event, waiting for its popup if it
// does. Tutorial stages and chapters with at most 2 stages remaining are left out and not counted.
Task<> GameSceneManager::CheckWinStreakEvent() {
    if (IsTutorialStage() || GameDataManager::RemainStageCount(Chapter()) <= 2 || !WinStreakRow()) co_return;

    Data::EventData* record = nullptr;
    GameDataManager::GetGameEvent(WinStreak, record);
    const bool isFirstCheck = !record;
    if (isFirstCheck) record = GameDataManager::CreateGameEvent(WinStreak);
    // An event that is already running is left alone, and the play is not added to its Value.
    if (!record || record->State == GameEventState::Activate) co_return;

    // Counted before the chance is worked out, so the present play is part of the rest. A restart
    // counts as well, although it cannot start the event.
    ++record->Value;
    // A new record stands at 1 here and would normally still be resting, so the first check has a
    // fixed chance of 5 instead.
    const std::optional<int> chance = isFirstCheck ? 5 : ChanceToStart(*record, *WinStreakRow());
    // The draw runs from 0 to 99: a chance of 5 is met by 0 to 4, and 100 is always met.
    // StartEvent comes last because it has an effect and may run only once the other conditions
    // hold.
    if (!chance || restartGame || Random::Shared().Next(100) >= *chance ||
        !GameDataManager::StartEvent(record->EventId))
        co_return;

    EventPopup& popup = PopupManager::Instance().OpenPopup<EventPopup>();
    popup.ShowStart(*record);
    co_await popup.AwaitResult();
}

// Runs apart from the flow of the states, so a later ChangeState does not cut off the popups on
// the way back.
void GameSceneManager::ShowStageSelect(bool fromGame, bool result) {
    Run(ReturnToLobby(fromGame, result));
}

// Both flags together mean a won play; any other return just shows the lobby. Each popup is
// awaited before the next step.
Task<> GameSceneManager::ReturnToLobby(bool fromGame, bool result) {
    SoundManager::Instance().PlayBGM(SoundManager::BGM::Lobby, 0.5f);
    EventLogManager::SendEventLog_UserData();
    EventManager::Invoke_Event(EventType::Update_RedDots);
    GameUIManager::Instance().HideGameCanvas();

    StageSelectManager& lobby = StageSelectManager::Instance();
    if (fromGame && result) {
        if (GameManager::PlayedChapter == 1 && GameManager::PlayedStage == TutorialStage())
            co_await ShowAndAwait<OutTutorialPopup>();
        lobby.ShowNext();
        // The review takes the place of the interstitial at exactly 3 clears; at any other count
        // the interstitial is called for.
        if (GameDataManager::GetCountClearStage(false) != ClearsBeforeReview) {
            KorvinPackageManager::ShowInterstitialByClear();
        } else {
            co_await DelayReal(0.5);
            co_await ShowAndAwait<ReviewPopup>();
        }
    } else {
        lobby.Show(fromGame);
    }
    co_await lobby.IntroduceHeroesOnce();
    // Reached after a loss as well as a win, so a completed event is paid on the next return,
    // whatever brought the player back.
    co_await PayCompletedEvent();
}

// The loading popup goes up first and stays until GameStart closes it. The map is built anew
// because the stage may differ from the one on the field.
void GameSceneManager::StartNextStage() {
    PopupManager::Instance().OpenPopup<LoadingPopup>();
    SetStage(GameDataManager::GetCurrentChapter(), GameDataManager::GetCurrentStage());
    StartGame(true, false);
    EventLogManager::SendEventLog_MatchStart(Chapter(), Stage(), "tutorial_next");
}

void GameSceneManager::GoMainScene() {
    SceneController::Instance().LoadScene(SceneKind::MainScene, false, true);
}

}  // namespace Brackmoor::Game

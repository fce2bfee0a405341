/*
 * Carries a play from its end to whatever follows. Show picks the win, the offer to continue or
 * the loss, and the buttons lead from there to the next stage, the lobby, a retry or back into the
 * same play. Adverts answer later through a callback, so the methods that grant their reward first
 * check that their face or button is still in use. ShowFace lowers the music, and the ways back
 * into the same stage raise it again.
 */
#include "game/stage/hud/game_result_panel.h"

#include "engine/core/format.h"
#include "engine/core/waits.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/field/tile_grid_manager.h"
#include "game/battle/towers/tower_manager.h"
#include "game/common/constant.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/play/monster_manager.h"
#include "game/stage/play/play_conditions.h"
#include "game/startup/event_log_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/popups/block_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/store/store_popup.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;

// The loss shows a moment before an advert may cover it.
constexpr double LossBeforeAdvert = 0.5;

GameSceneManager& Play() {
    return GameSceneManager::Instance();
}

}  // namespace

void GameResultPanel::Awake() {
    // Both advert buttons go through WatchAdvert and differ in the placement and in the method
    // that grants the reward.
    buttonWinAd->OnClick.Add([this] { WatchAdvert("result_double", &GameResultPanel::DoubleRewards); });
    buttonWinNext->OnClick.Add([this] { OnClickedWinNext(); });
    buttonWinLobby->OnClick.Add([this] { OnClickedLobby(); });
    buttonContinue->OnClick.Add([this] { OnClickedContinue(); });
    buttonContinueAd->OnClick.Add([this] { WatchAdvert("continue", &GameResultPanel::PlayContinue); });
    buttonContinueGiveUp->OnClick.Add([this] { Run(ShowLose()); });
    buttonLoseRetry->OnClick.Add([this] { OnClickedLoseRetry(); });
    buttonLoseLobby->OnClick.Add([this] { OnClickedLobby(); });
    // The price is written once here, while OnClickedContinue reads it from the table again when
    // it charges.
    textCostContinue->SetText(std::to_string(Data::TableDataManager::Instance().ContinueCost().second));
}

void GameResultPanel::Show(bool won, int stageNumber, const std::vector<Data::DBItem>& rewards) {
    // Stored before a face is drawn, since ShowWin and ShowLose read the stage, and OnClickedLobby
    // later passes the result on to the stage selection.
    result = won;
    stage = stageNumber;
    GetNode().SetActive(true);
    if (won) return ShowWin(rewards);
    // The offer is made when the play was not given up and its ContinueWave is zero or less. A
    // ContinueWave of 7, for example, leads straight to the loss.
    if (!Play().Gaveup && Play().ContinueWave <= 0) return ShowContinue();
    Run(ShowLose());
}

void GameResultPanel::ShowFace(Node* face, const char* sound) {
    // Switching all three faces in one pass leaves exactly one on, whichever was shown before, so
    // ShowLose can replace the offer without hiding the panel.
    for (Node* each : {objectWin, objectContinue, objectLose}) each->SetActive(each == face);
    SoundManager::Instance().TweenVolumeBGM(0.6f);
    SoundManager::Instance().PlayEffect(sound);
}

// Within the tutorial the only way on is its next stage.
void GameResultPanel::ShowWin(const std::vector<Data::DBItem>& rewards) {
    ShowFace(objectWin, "sfx_result_stage_clear");
    // The stage equal to TutorialStage() already counts as past the tutorial. If it were 4, stage
    // 3 would show the next button and stage 4 the lobby and the advert.
    const bool isPastTutorial = stage >= GameSceneManager::TutorialStage();
    buttonWinLobby->GetNode().SetActive(isPastTutorial);
    buttonWinAd->GetNode().SetActive(isPastTutorial);
    buttonWinNext->GetNode().SetActive(!isPastTutorial);

    // The slots are reused from win to win. Hiding them all first removes those that a longer
    // earlier list left behind, and an empty list shows none.
    rewardSlots.HideAll();
    for (const Data::DBItem& reward : rewards) {
        UISlot& slot = rewardSlots.Take();
        slot.SetText("Value", Format(Constant::STR_COUNT, reward.Count));
        slot.SetUIImage("Icon", Data::ResourceManager::Instance().GetItemSprite(reward.Id));
        // A reused slot may still carry the mark from an earlier doubled win.
        slot.SetObject("Double", false);
    }
}

void GameResultPanel::ShowContinue() {
    ShowFace(objectContinue, "sfx_result_winningstreak_fail");
    // Without a running event the pointer is null: the box is hidden and its text left untouched.
    const Data::EventData* const event = RunningWinStreakEvent();
    objWinStreakEvent->SetActive(event != nullptr);
    if (event) textWinStreakEvent->SetText(Format(Constant::STR_SLUSH2, event->Value, event->TargetValue));
}

Task<> GameResultPanel::ShowLose() {
    // Booked before the first wait, so the loss counts even if the player leaves the face during
    // the delay.
    GameDataManager::FailStage(Play().Gaveup, Play().Wave(), Play().TotalWave(),
                               static_cast<int>(Play().PlayTime), Play().UsedItems);
    ShowFace(objectLose, "sfx_result_stage_fail");
    buttonLoseLobby->GetNode().SetActive(stage >= GameSceneManager::TutorialStage());
    co_await DelayReal(LossBeforeAdvert);
    KorvinPackageManager::ShowInterstitialByFail();
}

void GameResultPanel::WatchAdvert(const char* placement, void (GameResultPanel::*reward)()) {
    KorvinPackageManager::ShowRewardVideo(
        [panel = Handle(this), reward](bool rewarded) {
            if (rewarded && panel) (panel.Get()->*reward)();
        },
        placement);
}

void GameResultPanel::DoubleRewards() {
    // The button is hidden below once the rewards are doubled, so a later answer stops here
    // instead of paying again.
    if (!buttonWinAd->IsLive()) return;
    Play().ProvideRewards();
    for (UISlot* slot : rewardSlots.All()) slot->SetObject("Double", true);
    buttonWinAd->GetNode().SetActive(false);
}

void GameResultPanel::PlayContinue() {
    // Reached from the paid button and from the advert. If the player has paid or given up while
    // the advert was pending, the offer is no longer active and the late answer is dropped.
    if (!objectContinue->ActiveInHierarchy()) return;
    Hide();
    Play().PlayContinue();
    SoundManager::Instance().TweenVolumeBGM(1);
}

void GameResultPanel::OnClickedContinue() {
    const auto [costItem, cost] = Data::TableDataManager::Instance().ContinueCost();
    // The play goes on only if the price could be taken. Otherwise the panel stays open, and the
    // store is offered when the price is in gold.
    if (GameDataManager::UseItem(costItem, cost, true)) {
        PlayContinue();
        EventLogManager::SendEventLog_MatchContinue(Play().Chapter(), Play().Stage(), costItem, cost);
    } else if (costItem == static_cast<int>(Data::ItemKind::Gold)) {
        PopupManager::Instance().OpenPopup<StorePopup>().Show();
    }
}

void GameResultPanel::OnClickedLoseRetry() {
    // Checked before Hide, so a player short of stamina keeps the panel and can choose again.
    if (!CheckStaminaOrOffer()) return;
    Hide();
    // After a give-up before a wave the same track plays on, so no change of track brings its volume back.
    SoundManager::Instance().TweenVolumeBGM(1);
    Play().StartGame(true, true);
    EventLogManager::SendEventLog_MatchStart(Play().Chapter(), Play().Stage(), "retry");
}

void GameResultPanel::OnClickedWinNext() {
    Hide();
    Play().StartNextStage();
}

void GameResultPanel::OnClickedLobby() {
    // Opened before the panel goes, so that it is up while the field is cleared.
    PopupManager::Instance().OpenPopup<LoadingPopup>();
    Hide();
    // The field just played is emptied before SetStage turns to the player's current stage.
    const StageController& field = StageSelectManager::Instance().SelectedStageController();
    MonsterManager::Instance().ClearMonster();
    field.TowerManager->Release();
    field.FieldManager->ClearTiles();
    field.TileGridManager->Clear();
    Play().SetStage(GameDataManager::GetCurrentChapter(), GameDataManager::GetCurrentStage());
    Play().ShowStageSelect(true, result);
}

}  // namespace Brackmoor::Game

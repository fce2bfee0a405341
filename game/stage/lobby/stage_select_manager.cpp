/*
 * Fills the ring of stage panels and answers what the player does on them. InitViews gives each
 * panel its first content once; later Show and ShowNext refill the panels whose stage has been
 * cleared, both through SetStagePanel, which picks an advert, a drawn stage or a lock. Play and
 * advert taps act on the panel at centerIndex, so that index and the rows held by the panels are
 * the shared state. A tap on play hands the centred row to GameSceneManager, while a watched
 * advert pays its reward and then moves the ring on by one.
 */
#include "game/stage/lobby/stage_select_manager.h"

#include <algorithm>

#include "engine/core/waits.h"
#include "game/battle/field/camera_manager.h"
#include "game/battle/towers/tower_manager.h"
#include "game/common/constant.h"
#include "game/common/util.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/lobby/stage_select_view.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/play/play_conditions.h"
#include "game/startup/event_log_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/popups/block_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/rewards/item_reward_popup.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/tutorial/tutorial_hero_popup.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;
using Data::TableDataManager;

// The daily counter behind the advert panels: SetStagePanel checks what is left of it, and
// OnResultAds books a watched advert on it.
constexpr auto AdvertLimit = Data::DailyResetKind::Daily_Event_Map_Reroll;

const Data::Stage* CurrentStageRow() {
    return TableDataManager::Instance().GetStage(GameDataManager::GetCurrentChapter(),
                                                 GameDataManager::GetCurrentStage());
}

// Looks in the clear list of the stage's own chapter, which need not be the current one.
bool IsCleared(const Data::Stage& stage) {
    return std::ranges::count(GameDataManager::GetChapterData(stage.Chapter).ClearStages, stage.StageNumber) >
           0;
}

// Reached from both Show and ShowNext. Without an open loading popup, or with one that is already
// closing, it does nothing, so the zoom-out sound is not played twice for one popup.
void CloseLoading() {
    LoadingPopup* loading = nullptr;
    if (!PopupManager::Instance().IsOpenPopup(loading) || loading->IsClosing()) return;
    PopupManager::Instance().ClosePopup<LoadingPopup>();
    SoundManager::Instance().PlayEffect("sfx_ingame_end_zoomout");
}

}  // namespace

void StageSelectManager::OnAwake() {
    swipeDetector.OnSwipeVerticalUp.Add([this] { OnSwipe(true); });
    swipeDetector.OnSwipeVerticalDown.Add([this] { OnSwipe(false); });
    scrollView->OnBeginScroll.Add([this] { Run(OnBeginScroll()); });
    scrollView->OnScroll.Add([this](Vec2 delta) { OnScroll(delta); });
    scrollView->OnEndScroll.Add([this] { Run(OnEndScroll()); });
    objBlockScroll->SetActive(false);

    for (StageSelectView* view : stageSelectViews) {
        // The handlers do not capture their view: a tap is answered for the centred panel,
        // whichever one raised it.
        view->OnClickedPlay.Add([this] { OnClickedPlay(); });
        view->OnClickedAds.Add([this] {
            KorvinPackageManager::ShowRewardVideo(
                [lobby = Handle(this)](bool rewarded) {
                    // The result arrives after the video, when the lobby may be gone, so the
                    // handle is tested before use.
                    if (rewarded && lobby) lobby->Run(lobby->OnResultAds());
                },
                "stage_ad");
        });
    }
}

// Defined here because the header only declares StageSelectView and cannot call into it.
StageController& StageSelectManager::SelectedStageController() const {
    return SelectedStage().StageController();
}

// From the top down, because each panel is filled in view of the one before it.
void StageSelectManager::InitViews() {
    // The flag is set before the panels are filled, and a later call leaves them as they are.
    if (std::exchange(isInit, true)) return;
    for (int index = 0; index < Count(); ++index) {
        StageSelectView& view = *stageSelectViews[index];
        // The panel above the centre starts locked, as there is no earlier stage to go back to.
        if (index == 0) {
            view.SetLockPanel();
        } else if (index == centerIndex) {
            view.Show(CurrentStageRow());
        } else {
            SetStagePanel(index);
        }
        // The index can stand for the slot only while centerIndex is still 1: SlotOf(2, 1) is
        // Wrap(2 + 1 - 1), which is 2.
        view.SetY(SlotPosition(index));
    }
}

void StageSelectManager::SetStagePanel(int index) {
    StageSelectView& view = *stageSelectViews[index];
    // Wraps round the ring: with 4 panels, the one before index 0 is index 3.
    const StageSelectView& before = *stageSelectViews[Wrap(index - 1)];
    const int current = GameDataManager::GetCurrentStage();

    const Data::StageRerollEvent* const event = TableDataManager::Instance().GetRandomStageRerollEvent();
    // This panel is among those tested for an advert, so one that still holds an advert cannot be
    // given another straight away, and the ring gains no second one.
    const bool offersAdvert = event && event->EventKind == Data::GameEventCondition::Ads &&
                              current >= GameSceneManager::TutorialStage() &&
                              std::ranges::none_of(stageSelectViews, &StageSelectView::IsAd) &&
                              GameDataManager::GetDailyRemainCount(AdvertLimit) >= 1;
    if (offersAdvert) return view.ShowAds(event->RewardId, event->RewardValue);

    // An advert or a lock has no row, so after one of those the current stage's number goes into
    // the draw instead.
    const int shownBefore = before.StageTable() ? before.StageTable()->StageNumber : current;
    const Data::Stage* const drawn =
        GameDataManager::GetRandomStage(GameDataManager::GetCurrentChapter(), shownBefore);
    // With nothing left to draw the panel is locked, unless that would leave no stage to play at all.
    const bool anotherIsPlayable = std::ranges::any_of(stageSelectViews, [&](const StageSelectView* other) {
        // The panel being filled still holds its old row here and must not count as a playable
        // one.
        return other != &view && other->StageTable() && !IsCleared(*other->StageTable());
    });
    // Three outcomes: the drawn stage, a lock when another panel still has an uncleared stage, or
    // else the current stage again.
    view.Show(drawn ? drawn : anotherIsPlayable ? nullptr : CurrentStageRow());
}

// The panels were drawn in advance, and a stage may have been cleared since.
void StageSelectManager::RedrawClearedPanels() {
    // Starts just after the centre and goes round without touching it, so a panel is refilled
    // after the one before it. With 4 panels and the centre at 2 the order is 3, 0, 1.
    for (int step = 1; step < Count(); ++step) {
        const int index = Wrap(centerIndex + step);
        const Data::Stage* const stage = stageSelectViews[index]->StageTable();
        // A lock is tried again only directly after the centre, where the player goes next. Locks
        // elsewhere stay.
        const bool isLockedAhead = step == 1 && !stage && !stageSelectViews[index]->IsAd();
        if (isLockedAhead || (stage && IsCleared(*stage))) SetStagePanel(index);
    }
}

void StageSelectManager::Show(bool createMap) {
    InitViews();
    if (createMap) {
        // Puts the current stage in the centre first, because the next panel's draw reads the
        // centre's row.
        SetTutorial();
        RedrawClearedPanels();
    }
    RefreshCommonInfo();
    GetNode().SetActive(true);
    Run(CloseLoadingWhenReady());
}

Task<> StageSelectManager::CloseLoadingWhenReady() {
    // Waits for the maps of all panels, not just the centred one.
    co_await WaitUntil(
        [this] { return std::ranges::none_of(stageSelectViews, &StageSelectView::LoadingStage); });
    CloseLoading();
}

// The refill comes before the move, so that the panel about to become the centre does not arrive
// with a cleared stage.
void StageSelectManager::ShowNext() {
    RedrawClearedPanels();
    // Coming from a play, the display is out of date, or after the tutorial has never been drawn.
    if (!IsAcitve()) RefreshCommonInfo();
    GetNode().SetActive(true);
    CloseLoading();
    MoveCenter(1, false);
}

void StageSelectManager::SetStageForCheat(int chapter, int stage) {
    // Needed first, or a later first InitViews would overwrite the chosen stage.
    InitViews();
    SelectedStage().Show(TableDataManager::Instance().GetStage(chapter, stage));
}

void StageSelectManager::SetTutorial() {
    SelectedStage().Show(CurrentStageRow());
}

// Goes to every panel, since each has a stage with its own TowerManager.
void StageSelectManager::RefreshHero(int hero) {
    for (const StageSelectView* view : stageSelectViews)
        view->StageController().TowerManager->RefreshHero(hero);
}

void StageSelectManager::RefreshStageText() {
    for (StageSelectView* view : stageSelectViews) view->RefreshStageText();
}

Task<> StageSelectManager::IntroduceHeroesOnce() {
    const Data::Stage* const stage = SelectedStage().StageTable();
    if (!stage || stage->UseLegend.empty() || Util::GetPrefs(Constant::PREFS_TUTORIAL_HERO, 0) != 0)
        co_return;
    // Stored before the popup opens, so a second call during the wait stops at the check above. A
    // stage without legends returns earlier and does not use up the one showing.
    Util::SetPrefs(Constant::PREFS_TUTORIAL_HERO, 1);
    TutorialHeroPopup& popup = PopupManager::Instance().OpenPopup<TutorialHeroPopup>();
    popup.Show(stage->UseLegend,
               SelectedStage().StageController().CameraManager->SettingCam().TargetTexture());
    co_await popup.AwaitResult();
}

void StageSelectManager::OnClickedPlay() {
    const Data::Stage* const stage = SelectedStage().StageTable();
    // The stamina check stands last, so it runs only for a tap that could really start a stage.
    if (IsSnapping() || !stage || !CheckStaminaOrOffer()) return;

    const Vec2Int size = MapSizeOf(*stage);
    SelectedCameraManager().SetMapSizeMainCam(size.x, size.y, true);
    GameSceneManager& play = GameSceneManager::Instance();
    // The stage has to be set before StartGame, and the log below reads it back from the play.
    play.SetStage(stage->Chapter, stage->StageNumber);
    play.StartGame(false, false);
    EventLogManager::SendEventLog_MatchStart(play.Chapter(), play.Stage(), "lobby");
    SoundManager::Instance().PlayEffect("sfx_ingame_start_zoomin");
}

Task<> StageSelectManager::OnResultAds() {
    StageSelectView& view = SelectedStage();
    // Marks the advert as watched while testing it, so a second result for the same panel pays
    // nothing.
    if (!view.IsAd() || std::exchange(view.WatchedAds, true)) co_return;
    GameDataManager::AddDailyData(AdvertLimit, true);
    // Paid before the popup opens, so the reward does not depend on the player closing it.
    GameDataManager::AddItem(view.AdsReward.Id, view.AdsReward.Count, true, true);

    ItemRewardPopup& popup = PopupManager::Instance().OpenPopup<ItemRewardPopup>();
    popup.Show(std::vector{view.AdsReward});
    co_await popup.AwaitResult();
    ShowNext();
}

}  // namespace Brackmoor::Game

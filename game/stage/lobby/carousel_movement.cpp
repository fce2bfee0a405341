// How the lobby's panels follow a drag or a swipe, and snap into their slots.
#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/waits.h"
#include "game/data/player/game_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/lobby/stage_select_view.h"
#include "game/stage/play/play_conditions.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/rewards/event_popup.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {
namespace {

// How far the panels give when they are pulled down and there is no way back.
constexpr float Give = 150;
// A snap takes this long for each panel height still to go, and never longer than the longest.
constexpr float SlideSecondsPerPanel = 1.5f, LongestSlide = 0.5f;

}  // namespace

void StageSelectManager::Update() {
    swipeDetector.SwipeUpdate();
}

float StageSelectManager::SlotPosition(int slot) const {
    return scrollView->GetRect().Height() * static_cast<float>(1 - slot);
}

// Leaving a stage unplayed would end a running win streak, so the player is asked first.
Task<> StageSelectManager::OnBeginScroll() {
    if (IsSnapping() || pauseScroll) co_return;
    if (const Data::EventData* event = RunningWinStreakEvent(); event && !SelectedStage().IsAd()) {
        EventPopup& popup = PopupManager::Instance().OpenPopup<EventPopup>();
        popup.ShowWarning(*event);
        pauseScroll = true;
        const int eventId = event->EventId;
        if (!co_await popup.AwaitResult()) Data::GameDataManager::GiveupEvent(eventId);
        RefreshWinStreakEvent();
        pauseScroll = false;
        co_return;
    }
    isSwipe = changedCenter = false;
    beginScroll = true;
}

void StageSelectManager::OnScroll(Vec2 delta) {
    if (!beginScroll || IsSnapping()) return;
    if (delta.y < 0 && !enablePrevious && SelectedStage().Y() <= -Give) return;

    for (int index = 0; StageSelectView * view : stageSelectViews) {
        const bool isHeldUp =
            !enablePrevious && view->IsLock() && SlotOf(index, settledIndex) == 0 && index != centerIndex;
        const float y = view->Y() + delta.y;
        view->SetY(isHeldUp ? std::max(y, SlotPosition(0) - Give) : y);
        ++index;
    }

    const auto distance = [](const StageSelectView* view) { return std::abs(view->Y()); };
    const auto nearest =
        static_cast<int>(std::ranges::min_element(stageSelectViews, {}, distance) - stageSelectViews.begin());
    if (nearest == centerIndex || !(delta.y > 0 || (delta.y < 0 && enablePrevious))) return;
    centerIndex = nearest;
    enablePrevious = delta.y > 0;
    changedCenter = true;
}

// The same touch may yet turn out to be a swipe.
Task<> StageSelectManager::OnEndScroll() {
    if (!std::exchange(beginScroll, false)) co_return;
    co_await DelayFrames(2);
    if (!isSwipe) Snap();
}

void StageSelectManager::OnSwipe(bool up) {
    if (PopupManager::Instance().IsOpenPopup() || isEventWinStreakRunning || IsSnapping() || changedCenter)
        return;
    if (up || enablePrevious) MoveCenter(up ? 1 : -1, up);
}

void StageSelectManager::MoveCenter(int step, bool allowBack) {
    isSwipe = changedCenter = true;
    enablePrevious = allowBack;
    centerIndex = Wrap(centerIndex + step);
    Snap();
}

void StageSelectManager::Snap() {
    if (IsSnapping()) return;
    objBlockScroll->SetActive(true);
    animator->Play(SelectedStage().Y() < 0 ? "Down" : "Up");
    SoundManager::Instance().PlayEffect("sfx_outgame_swipe");

    // An advert or a lock in the middle makes the stage after it the current one.
    const Data::Stage* stage = SelectedStage().StageTable();
    if (!stage) stage = stageSelectViews[Wrap(centerIndex + 1)]->StageTable();
    if (stage) Data::GameDataManager::SetStageData(stage->StageNumber, true);
    snapping = Run(SlideToSlots());
}

// Moving on wraps the top panel round to the bottom, where it gets a new stage. Moving back wraps the bottom
// one round to the top, where it is locked: there is never more than one panel to go back to.
Task<> StageSelectManager::SlideToSlots() {
    const bool isBack = centerIndex == Wrap(settledIndex - 1);
    const float offset = SelectedStage().Y();
    std::vector<int> wrapped;
    for (int slot = 0; slot < Count(); ++slot) {
        const int index = Wrap(centerIndex - 1 + slot);
        if (isBack ? slot == 0 : slot > SlotOf(index, settledIndex)) wrapped.push_back(index);
    }
    settledIndex = centerIndex;

    // The others keep their distance from their slots; the wrapped ones set out one height beyond theirs.
    const float wrappedAway = isBack ? SlotPosition(0) : -SlotPosition(0);
    const auto place = [this, offset, wrapped, wrappedAway](float away) {
        const float left = offset == 0 ? 0 : away / offset;
        for (int index = 0; index < Count(); ++index) {
            const bool isWrapped = std::ranges::count(wrapped, index) > 0;
            stageSelectViews[index]->SetY(SlotPosition(SlotOf(index, centerIndex)) +
                                          (isWrapped ? wrappedAway * left : away));
        }
    };
    const float seconds = std::min(std::abs(offset) / SlotPosition(0) * SlideSecondsPerPanel, LongestSlide);
    co_await Tween::Value(*this, offset, 0.0f, seconds, place).Wait();

    for (const int index : wrapped) {
        if (isBack) {
            stageSelectViews[index]->SetLockPanel();
        } else {
            SetStagePanel(index);
        }
    }
    co_await EndSnapping();
}

Task<> StageSelectManager::EndSnapping() {
    RefreshCommonInfo();
    Run(IntroduceHeroesOnce());
    co_await WaitUntil(
        [this] { return std::ranges::none_of(stageSelectViews, &StageSelectView::LoadingStage); });
    objBlockScroll->SetActive(false);
}

}  // namespace Brackmoor::Game

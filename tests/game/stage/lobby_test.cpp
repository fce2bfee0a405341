/*
 * Drives the lobby's stage carousel with simulated touches and checks which stage it centres, how
 * its panels move and when a win streak holds it in place. Most tests open the lobby, change the
 * player's progress through GameDataManager, drag, and then compare the centred panel with the
 * current stage. The two can differ, since the centre may be an advert or a lock while the current
 * stage stays put. The last test needs no scene and checks only the streak colours.
 */
#include "engine/input/input.h"
#include "game/stage/lobby/stage_select_ui.h"
#include "game/stage/lobby/stage_select_view.h"
#include "game/stage/play/play_conditions.h"
#include "tests/game/stage/stage_test.h"

namespace Testing {
namespace {

class LobbyTest : public StageTest {
protected:
    // Far enough to move on even when swipes are ignored.
    static void DragUp() {
        // The finger travels from 900 to 2100 in steps of 200. Frames run between the moves so
        // that each one is handled by itself, and the closing 1.5 seconds let the panels come to
        // rest before anything is read.
        Input::PushPress({200, 900});
        for (float y = 900; y <= 2100; y += 200) {
            RunFrames();
            Input::PushMove({200, y});
        }
        RunFrames();
        Input::PushRelease({200, 2100});
        RunSeconds(1.5);
    }

    // 0 for an advert or a lock.
    static int CentredStage() {
        const Data::Stage* const shown = Lobby().SelectedStage().StageTable();
        return shown ? shown->StageNumber : 0;
    }
};

// However far the drag went, the panel that goes round the ring sets out from one height beyond its slot.
TEST_F(LobbyTest, APanelThatWrapsRoundSetsOutOneHeightBeyondItsSlot) {
    OpenLobby();
    std::vector<const StageSelectView*> views;
    for (const StageSelectView* view : Lobby().GetNode().GetAllInChildren<StageSelectView>(true))
        views.push_back(view);
    // Measured while the panels are at rest, when the greatest Y is the distance from the centre
    // to the next slot.
    const float height = std::ranges::max(views, {}, &StageSelectView::Y)->Y();
    const StageSelectView* const first = &Lobby().SelectedStage();

    float finger = 900;
    Input::PushPress({200, finger});
    // Stops as soon as another panel becomes the selected one, so the release comes with that
    // panel still well short of the centre.
    while (&Lobby().SelectedStage() == first && finger < 2100) {
        RunFrames();
        Input::PushMove({200, finger += 40});
    }
    RunFrames();
    const StageSelectView& centre = Lobby().SelectedStage();
    const float start = centre.Y();
    ASSERT_NE(&centre, first);
    ASSERT_LT(start, -height / 4);
    std::vector<float> dragged;
    for (const StageSelectView* view : views) dragged.push_back(view->Y());

    Input::PushRelease({200, finger});
    RunFrames(6);
    // The share of the way still to go. The centre panel ends at 0, so a start of -400 and a
    // present Y of -100 give 0.25.
    const float left = centre.Y() / start;
    std::vector<float> midway;
    for (const StageSelectView* view : views) midway.push_back(view->Y());
    RunSeconds(1.5);
    // At 0 every panel would already be on its target and both formulas below would agree, so the
    // sample must fall inside the movement.
    ASSERT_GT(left, 0.05f);
    ASSERT_LT(left, 0.95f);

    int wrapped = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const float target = views[i]->Y();
        SCOPED_TRACE(testing::Message() << "panel " << i << " going to " << target);
        // A panel released above the centre that ends below it has gone round. With a height of
        // 1000, a target of -1000 and 0.25 left, it should be at -1250, while the others are
        // offset by the centre's own remaining distance.
        if (dragged[i] > 0 && target < 0) {
            ++wrapped;
            EXPECT_NEAR(midway[i], target - height * left, 1);
        } else {
            EXPECT_NEAR(midway[i], target + start * left, 1);
        }
    }
    EXPECT_EQ(wrapped, 1);
}

TEST_F(LobbyTest, TheLastStageLeftAlwaysComesRoundAgain) {
    constexpr int Last = 20;
    for (const Data::Stage* row : Tables().GetStages(1)) {
        if (row->StageNumber != Last) GameDataManager::ClearStage(1, row->StageNumber, {});
    }
    OpenLobby();
    int swipesWithoutIt = 0;
    for (int swipes = 0; swipes < 20; ++swipes) {
        DragUp();
        // Four swipes in a row may centre something else, but a fifth fails. The current stage
        // must be 20 throughout, whatever is in the centre.
        swipesWithoutIt = CentredStage() == Last ? 0 : swipesWithoutIt + 1;
        ASSERT_LE(swipesWithoutIt, 4);
        ASSERT_EQ(GameDataManager::GetCurrentStage(), Last);
    }
}

TEST_F(LobbyTest, AStageDrawnInAdvanceIsNotOfferedOnceItIsCleared) {
    OpenLobby();
    // The clears come after the lobby has opened, so panels filled before them may hold stages
    // that are now done.
    for (const Data::Stage* row : Tables().GetStages(1)) {
        if (row->StageNumber < 40) GameDataManager::ClearStage(1, row->StageNumber, {});
    }
    Lobby().ShowNext();
    for (int swipes = 0; swipes < 5; ++swipes) {
        RunSeconds(1);
        EXPECT_GE(GameDataManager::GetCurrentStage(), 40);
        DragUp();
    }
}

TEST_F(LobbyTest, AfterLosingTheLastLessonTheLobbyShowsItsStage) {
    Await(Autoplay::OpenGameScene());
    for (int lesson = 1; lesson < Tables().TutorialStage(); ++lesson) {
        ASSERT_TRUE(Reaches(GameState::WaveReady));
        Play().GameForceWin();
        RunSeconds(1.5);
        Tap("buttonWinNext");
    }
    ASSERT_TRUE(Reaches(GameState::WaveReady));
    Play().Giveup();
    Tap("buttonLoseLobby");
    RunSeconds(1);
    EXPECT_EQ(CentredStage(), Tables().TutorialStage());
    EXPECT_TRUE(Shown("rawImage"));
}

TEST_F(LobbyTest, OnlyGivingTheStreakUpFreesTheCarousel) {
    GameDataManager::CreateGameEvent(Data::GameEventKind::WinStreak);
    OpenLobby();
    ASSERT_TRUE(GameDataManager::StartEvent(1));
    Lobby().RefreshCommonInfo();
    const int first = CentredStage();

    DragUp();
    ASSERT_TRUE(Shown("EventPopup"));
    // Closing the popup without an answer keeps the streak running. The negative button ends it
    // but does not move the carousel; that takes another drag.
    Popups().CloseAllPopup();
    Settle();
    EXPECT_TRUE(RunningWinStreakEvent());

    DragUp();
    Tap("EventPopup/buttonNegative");
    EXPECT_FALSE(RunningWinStreakEvent());
    EXPECT_EQ(CentredStage(), first);
    DragUp();
    EXPECT_NE(CentredStage(), first);
}

TEST(WinStreak, ChangesColourWithEveryThirdWin) {
    const std::vector<std::pair<int, std::string>> colours{{2, "#ffffe0"}, {3, "#c77369"},  {5, "#c77369"},
                                                           {6, "#b8b4b2"}, {11, "#f2a561"}, {12, "#c7424f"},
                                                           {99, "#c7424f"}};
    for (const auto& [wins, colour] : colours) EXPECT_EQ(StageSelectUI::GetHexColorByWinStreak(wins), colour);
}

}  // namespace
}  // namespace Testing

/*
 * Builds the stage panel on a bare canvas and checks which stages its list loads, which card
 * stands in the middle and how many figures each card shows. The current stage is set through
 * GameDataManager before Init, because Init builds the list round it. Adding stages is awaited
 * before the range or the cards are read.
 */
#include <map>

#include "game/data/player/game_data_manager.h"
#include "game/stage/list/stage_panel.h"
#include "tests/support/game/game_test.h"

namespace Brackmoor::Game {
namespace {

using namespace Testing;
using StageListTest = GameTest;

TEST_F(StageListTest, CentresTheCurrentStageAndGrowsWithoutAJump) {
    StagePanel& panel = StagePanel::Build(AddCanvas(Node::Create("Scene"), "Canvas").GetNode(), "StagePanel");
    StageListView& list = *panel.GetNode().GetInChildren<StageListView>();
    // Waits for the movement to end, then expects the card at x 540, give or take half a unit.
    const auto expectCentred = [&](int stage) {
        RunSeconds(1);
        ASSERT_NE(list.CenterStageUI(), nullptr);
        EXPECT_EQ(list.CenterStageUI()->Stage(), stage);
        EXPECT_NEAR(list.CenterStageUI()->GetNode().Position().x, 540, 0.5);
    };

    // An empty list has nowhere to move.
    list.SnapToNearest();
    list.OnClickLeft();
    Await(list.Refresh(false));
    RunFrames(3);
    EXPECT_EQ(list.CenterStageUI(), nullptr);

    Data::GameDataManager::SetStageData(10, false);
    panel.Init();
    expectCentred(10);
    EXPECT_EQ(list.MinStage(), 6);
    EXPECT_EQ(list.MaxStage(), 11);
    // Nor has one that is there already.
    list.SnapToNearest();
    expectCentred(10);

    // Asks for stages 1 to 10, of which 6 to 10 are already there. The list grows at its front,
    // yet stage 10 must stay in the middle.
    Await(list.AddStages(StageListView::GetStages(1, 10), true));
    EXPECT_EQ(list.MinStage(), 1);
    expectCentred(10);
    list.OnClickRight();
    expectCentred(11);
    // Stage 11 was the last one loaded, so moving to it makes the list fetch more, up to 20.
    EXPECT_EQ(list.MaxStage(), 20);
    EXPECT_EQ(log.Errors(), "");
}

// The stages below the first are not there, so the list is the six lowest. The earlier the stage, the more
// figures stand on its card.
TEST_F(StageListTest, BeginsAtTheLowestStagesAndThinsOutTheFigures) {
    StagePanel& panel = StagePanel::Build(AddCanvas(Node::Create("Scene"), "Canvas").GetNode(), "StagePanel");
    StageListView& list = *panel.GetNode().GetInChildren<StageListView>();
    Data::GameDataManager::SetStageData(2, false);
    panel.Init();
    RunSeconds(1);
    EXPECT_EQ(list.MinStage(), 1);
    EXPECT_EQ(list.MaxStage(), 6);
    ASSERT_NE(list.CenterStageUI(), nullptr);
    EXPECT_EQ(list.CenterStageUI()->Stage(), 2);

    // Five stages from 7 on, which join 1 to 6 to make eleven cards.
    Await(list.AddStages(StageListView::GetStages(7, 5), false));
    std::map<int, int> figures;
    for (const StageUI* card : list.GetNode().GetAllInChildren<StageUI>()) {
        // Hidden figures remain children of the area, so only active ones are counted. The result
        // is 11 less the stage number: 10 on stage 1 and none on stage 11.
        figures[card->Stage()] =
            static_cast<int>(std::ranges::count_if(card->GetNode().Find("rectHumanArea")->Children(),
                                                   [](const Node* human) { return human->ActiveSelf(); }));
    }
    EXPECT_EQ(
        figures,
        (std::map<int, int>{
            {1, 10}, {2, 9}, {3, 8}, {4, 7}, {5, 6}, {6, 5}, {7, 4}, {8, 3}, {9, 2}, {10, 1}, {11, 0}}));
    EXPECT_EQ(log.Errors(), "");
}

}  // namespace
}  // namespace Brackmoor::Game

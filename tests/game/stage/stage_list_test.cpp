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
    // Nor has one that is there already.
    list.SnapToNearest();
    expectCentred(10);

    Await(list.AddStages(StageListView::GetStages(1, 10), true));
    EXPECT_EQ(list.MinStage(), 1);
    expectCentred(10);
    list.OnClickRight();
    expectCentred(11);
    EXPECT_EQ(list.MaxStage(), 20);
    EXPECT_EQ(log.Errors(), "");
}

}  // namespace
}  // namespace Brackmoor::Game

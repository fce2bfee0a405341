/*
 * Runs the debug cheats against a saved player and then checks what the save holds, and checks the
 * on-screen panel that edits the same options object. Cheats act through GameDataManager, so their
 * results are read from there and not from the options. The panel copies a property into its input
 * field and copies it again when PropertyChanged names that property.
 */
#include "game/debug/debug_options.h"

#include "engine/input/input.h"
#include "engine/ui/input_field.h"
#include "game/debug/debug_panel.h"

#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "tests/support/game/game_test.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;
using DebugOptionsTest = Testing::GameTest;

TEST_F(DebugOptionsTest, CheatsStayWithinTheRulesOfTheSave) {
    DebugOptions options;
    options.UnlockGameItems();
    options.UnlockGameItems();
    GameDataManager::AddItem(static_cast<int>(Data::ItemKind::Gold), 3000, true);
    options.RemoveGolds();
    options.BuyPassPremium();
    options.BuyPassPremium();
    // Both passes get the same claimed reward, so resetting pass 2 can be told apart from
    // resetting every pass: reward 1 must survive in pass 1.
    for (const int pass : {1, 2}) GameDataManager::GetPassData(pass).NormalRewards = {1};
    options.TargetPass = 2;
    options.ResetPass();

    RestartPlayer();
    EXPECT_EQ(GameDataManager::UnlockItems().size(), Data::TableDataManager::Instance().GameItems().size());
    EXPECT_EQ(GameDataManager::GetItemCount(Data::ItemKind::Gold), 0);
    EXPECT_EQ(GameDataManager::GetItemCount(10001), 1);
    EXPECT_TRUE(GameDataManager::IsPassRewarded(1, 1, false));
    EXPECT_FALSE(GameDataManager::IsPassRewarded(2, 1, false));
}

TEST_F(DebugOptionsTest, ThePanelShowsAPropertyThatChangedUnderIt) {
    DebugOptions options;
    DebugPanel::Create(options);
    for (const bool down : {true, false}) {
        Input::PushKey(Key::F1, down);
        Testing::RunFrames();
    }
    const auto overlay = std::ranges::find(Node::TopLevel(), "DebugOverlay", &Node::Name);
    ASSERT_NE(overlay, Node::TopLevel().end());
    const Node* cell = (*overlay)->Find("CheatChapter");
    ASSERT_NE(cell, nullptr);
    const InputField& field = *cell->Get<InputField>();
    EXPECT_EQ(field.GetText(), "1");

    // Plain assignment notifies nobody. Raising another property's name must leave the cell at 1,
    // and only its own name brings in the 4.
    options.CheatChapter = 4;
    options.PropertyChanged.Raise("CheatStage");
    EXPECT_EQ(field.GetText(), "1");
    options.PropertyChanged.Raise("CheatChapter");
    EXPECT_EQ(field.GetText(), "4");
}

TEST_F(DebugOptionsTest, NoActionNeedsASaveOrAScene) {
    GameDataManager::ResetInit();
    DebugOptions options;
    for (const DebugOptions::Option& option : options.List()) {
        // Options that hold something other than an Action are passed over.
        if (const auto* action = std::get_if<DebugOptions::Action>(&option.Control)) (*action)();
    }
    EXPECT_FALSE(Scenes::IsLoadPending());
    EXPECT_EQ(log.Errors(), "");
}

}  // namespace
}  // namespace Brackmoor::Game

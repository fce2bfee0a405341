/*
 * Opens popups through the shared popup manager and presses their buttons by raising the click
 * events, then checks what changed in the language, the quit request and the player's data. Time
 * has to run between a press and a check on the popup, because opening and closing are not
 * instant.
 */
#include "engine/scene/frame_loop.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/templates.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/simple_popup.h"
#include "game/ui/settings/language_popup.h"
#include "tests/support/game/game_test.h"

namespace Brackmoor::Game {
namespace {

class CommonPopups : public Testing::GameTest {
protected:
    // The templates have to be registered before a test asks the manager to build a popup from
    // them.
    CommonPopups() { RegisterGameTemplates(); }

    static UIButton& ButtonOf(BasePopup& popup, const char* name) {
        return *popup.GetNode().Find(name)->Get<UIButton>();
    }
};

TEST_F(CommonPopups, ChoosingALanguageAppliesItAndCloses) {
    auto& popup = PopupManager::Instance().OpenPopup<LanguagePopup>();
    popup.Show();
    Testing::RunSeconds(1);
    EXPECT_FALSE(ButtonOf(popup, "buttonEN").Interactable());
    ButtonOf(popup, "buttonJA").OnClick.Raise();
    Testing::RunSeconds(1);
    EXPECT_EQ(LocalizationManager::Instance().CurrentLanguage, LocalizationLanguage::JA);
    EXPECT_FALSE(popup.IsOpen());

    PopupManager::Instance().OpenPopup<LanguagePopup>().Show();
    // The first reference is used again, so reopening must bring back the same popup with its
    // buttons refreshed.
    EXPECT_TRUE(ButtonOf(popup, "buttonEN").Interactable());
    EXPECT_EQ(ButtonOf(popup, "buttonEN").Label->GetText(), "English");
}

TEST_F(CommonPopups, ALoginElsewhereEndsSavingAndThenTheGame) {
    using Data::GameDataManager;
    GameDataManager::DuplicateLoginExit();
    // The gold is added with saving asked for, yet it must be gone after the restart below.
    GameDataManager::AddItem(ItemId(Data::ItemKind::Gold), 5, true);
    EXPECT_FALSE(FrameLoop::IsQuitRequested());
    SimplePopup* warning = nullptr;
    ASSERT_TRUE(PopupManager::Instance().IsOpenPopup(warning));
    warning->OnClickClose();
    EXPECT_TRUE(FrameLoop::IsQuitRequested());

    RestartPlayer();
    EXPECT_EQ(GameDataManager::GetItemCount(Data::ItemKind::Gold), 0);
}

}  // namespace
}  // namespace Brackmoor::Game

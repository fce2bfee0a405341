/*
 * Runs the battle screen as a thin layer between the play and its widgets. Clicks are wired in
 * OnAwake and passed on to GameSceneManager, while the other calls switch nodes, fill texts or
 * hand values to the hearts, damage and result panels. Release prepares the screen for a new play
 * by way of HideControls, which on its own also serves the end of one. The class stores none of
 * the play's numbers: a refresh asks for them again, so it has to be called after they change.
 */
#include "game/stage/hud/game_ui_manager.h"

#include "game/battle/items/game_item_manager.h"
#include "game/battle/towers/tower_shop_manager.h"
#include "game/common/constant.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/hud/damage_panel.h"
#include "game/stage/hud/game_result_panel.h"
#include "game/stage/hud/game_speed_ui.h"
#include "game/stage/hud/hearts_view.h"
#include "game/stage/hud/menu_popup.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/units/unit_list_popup.h"

namespace Brackmoor::Game {
namespace {

GameSceneManager& Play() {
    return GameSceneManager::Instance();
}

}  // namespace

void GameUIManager::OnAwake() {
    buttonWaveStart->OnClick.Add([this] {
        // Hiding comes first, so whatever WaveStart does to the button has the last word. It also
        // takes the tutorial's finger away.
        ShowWaveStartButton(false);
        Play().WaveStart();
    });
    buttonTrash->OnClick.Add([] {
        if (!TutorialManager::Instance().IsPlaying()) Play().Trash();
    });
    buttonReroll->OnClick.Add([this] {
        if (Play().RerollUnit()) RefreshReroll();
    });
    buttonMenu->OnClick.Add([this] { OnClickedMenuBtn(); });
}

void GameUIManager::OnClickedMenuBtn() {
    MenuPopup& menu = PopupManager::Instance().OpenPopup<MenuPopup>();
    // Assigned rather than added, so opening the menu again replaces the handler and one click
    // still gives up once.
    menu.OnClickedGiveupEvent = [] { Play().Giveup(); };
    menu.Show();
}

void GameUIManager::OnClickedUnitList() {
    PopupManager::Instance().OpenPopup<UnitListPopup>().Show(Play().StageData->UseUnit);
}

void GameUIManager::ShowGameCanvas() {
    KorvinPackageManager::ShowBanner();
    RefreshStageText();
    RefreshSpeedText();
    gameCanvas->SetActive(true);
    RefreshReroll();
}

void GameUIManager::HideGameCanvas() {
    KorvinPackageManager::HideBanner();
    gameCanvas->SetActive(false);
}

void GameUIManager::Release() {
    HideControls();
    objectToastWave->SetActive(false);
    textStage->SetText(Localize("Stage", Play().Stage()));
    buttonMenu->GetNode().SetActive(!Play().IsTutorialStage());
}

void GameUIManager::HideControls() {
    // This also makes the shop let go and hides the trash button, so neither needs a line of its
    // own here.
    SetChoosePanel(false);
    ShowWaveStartButton(false);
    ShowSpeedUp(false);
    HideUnitInfo();
    HideTileInfo();
    GameItemManager::Instance().Init();
}

void GameUIManager::SetChoosePanel(bool value) {
    if (!value) TowerShopManager::Instance().LetGo();
    objectChoosePanel->SetActive(value);
    ShowTrashButton(value);
    // Gold may have been spent or bought since it was last open.
    if (value) RefreshReroll();
}

void GameUIManager::ShowWaveStartButton(bool value) {
    buttonWaveStart->GetNode().SetActive(value);
    if (value) {
        TutorialManager::Instance().ShowStartButtonFinger();
    } else {
        TutorialManager::Instance().HideFinger();
    }
}

void GameUIManager::ShowPlacedCount(int count) {
    textLeftPlaceCount->SetText(Format(Constant::STR_COUNT, count));
}

void GameUIManager::RefreshReroll() {
    int remain = 0, free = 0;
    // Fills both remain and free, so it must run before the lines below read them.
    const bool isPossible = Play().PossibleUnitReroll(remain, free);
    // The two groups take turns: with remain at 2 the count shows and the cost is hidden, at 0 it
    // is the other way round. Both texts are filled in either case, since just their parents are
    // switched.
    textRerollCount->GetNode().Parent()->SetActive(remain > 0);
    textRerollCost->GetNode().Parent()->SetActive(remain == 0);
    textRerollCount->SetText(Format(Constant::STR_SLUSH2, remain, free));
    textRerollCost->SetText(std::to_string(Data::TableDataManager::Instance().CostUnitRerollCount().second));
    textRerollCost->Color =
        Util::TryParseHtmlString(isPossible ? Constant::STR_COLOR_WHITE : Constant::STR_COLOR_RED);
}

void GameUIManager::ShowSpeedUp(bool value) {
    gameSpeedUI->GetNode().SetActive(value);
}

void GameUIManager::RefreshSpeedText() {
    gameSpeedUI->Refresh();
}

void GameUIManager::DrawWave(int wave, int maxWave) {
    textWave->SetText(Format(Constant::STR_SLUSH2, wave, maxWave));
}

void GameUIManager::ShowWaveStart(int wave, int maxWave, int bossIndex) {
    // Index 0 is a boss as well, so a test for a nonzero index would miss it; -1 gives the plain
    // toast.
    const bool isBossWave = bossIndex >= 0;
    DrawWave(wave, maxWave);
    textToastWave->SetText(Localize("Toasts_wave") + std::to_string(wave));
    objectToastBossIcon->SetActive(isBossWave);
    // Release leaves the toast switched off, so it has to come back on before its clip plays.
    objectToastWave->SetActive(true);
    aniToastWave->Play(isBossWave ? "WaveBoss" : "WaveNomal");
    SoundManager::Instance().PlayEffect(isBossWave ? "sfx_ingame_wave_boss" : "sfx_ingame_wave");
}

void GameUIManager::SetHeart(int count) {
    heartsView->SetHeart(count);
}

void GameUIManager::DecreaseHeart(int current, int lost, const Monster& monster) {
    heartsView->DecreaseHeart(current, lost, monster);
}

void GameUIManager::ShowDamage(const Monster& monster, float damage) {
    damagePanel->ShowDamage(monster, damage);
}

void GameUIManager::ShowGameWin() {
    gameResultPopup->Show(true, Play().Stage(), Play().GameRewards);
}

void GameUIManager::ShowGameLose() {
    // A loss passes an empty set of rewards, whatever the play has gathered.
    gameResultPopup->Show(false, Play().Stage(), {});
}

bool GameUIManager::IsDontTouchField() const {
    // Looks at the result panel alone: an open menu or unit list does not count here.
    return gameResultPopup->GetNode().ActiveSelf();
}

void GameUIManager::HideAllPopups() {
    // Reaches the result panel alone; popups opened through PopupManager stay as they are.
    gameResultPopup->Hide();
}

}  // namespace Brackmoor::Game

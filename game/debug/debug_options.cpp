/*
 * Carries out the debug options by changing the player's data, the preferences or the running
 * scene through the game's managers. Most begin with a guard, HasPlayer for data or Play for a
 * running game, then make the change, store it, and in some cases raise an event with the outcome.
 * Options that replace the player's state end in Restart, which loads the title scene. HidePanel
 * lets an option close the panel without knowing about it.
 */
#include "game/debug/debug_options.h"

#include "engine/core/format.h"
#include "engine/host/preferences.h"
#include "game/battle/towers/tower_shop_manager.h"
#include "game/common/constant.h"
#include "game/common/debug_log.h"
#include "game/common/event_manager.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/debug/debug_panel.h"
#include "game/stage/hud/game_ui_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/startup/scene_controller.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/settings/review_popup.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;
using Data::ItemKind;

constexpr const char* UseLocalTimeKey = "Cheat_UseLocal";
constexpr int GoldStep = 10000;
constexpr int FirstPass = 1, FirstPassPremiumItem = 10001;
// The captions in the option list spell out these 5 seconds, as they do the 10000 of GoldStep, so
// they have to be changed together.
constexpr int SoonSeconds = 5;

int IdOf(ItemKind kind) {
    return static_cast<int>(kind);
}

const Data::TableDataManager& Tables() {
    return Data::TableDataManager::Instance();
}

// The cheats look up ids in the tables and write to the player's data, so both have to be loaded.
bool HasPlayer() {
    return GameDataManager::IsInit() && Tables().IsInit();
}

// Null outside the game scene, and once a restart has been asked for.
GameSceneManager* Play() {
    const bool isOpen = SceneController::Instance().CurrentScene() == SceneKind::GameScene;
    return isOpen && HasPlayer() ? GameSceneManager::Existing() : nullptr;
}

// For cheats that edit the stored records directly instead of going through UseItem, which takes a
// save flag.
void SaveAndCommit() {
    GameDataManager::Save();
    GameDataManager::Commit();
}

// Spends the whole count: 7 owned becomes UseItem(itemId, 7, save). With none owned, nothing is
// called.
void UseUp(int itemId, bool save) {
    if (const int count = GameDataManager::GetItemCount(itemId); count > 0)
        GameDataManager::UseItem(itemId, count, save);
}

// Filters the unit table and hands the ids to AddNewUnits. The log line counts the ids in added,
// not those asked for, and is written only when the call answers true. isWanted is a plain
// function pointer, so a lambda passed here cannot capture.
void ProvideUnits(bool (*isWanted)(const Data::Unit&), std::string_view logLine) {
    if (!HasPlayer()) return;
    std::vector<int> wanted, added;
    for (const Data::Unit* unit : Tables().Units()) {
        if (isWanted(*unit)) wanted.push_back(unit->Id);
    }
    if (GameDataManager::AddNewUnits(wanted, added)) DebugLog::Log(Format(logLine, added.size()));
}

bool IsLegend(const Data::Unit& unit) {
    return unit.Grade == Data::UnitGrade::Legend;
}

}  // namespace

// Created on the first call and kept until the program ends, so the panel and its controls can
// hold pointers to it.
DebugOptions& DebugOptions::Current() {
    static DebugOptions options;
    return options;
}

void DebugOptions::OnStartup() {
    DebugPanel::Create(Current());
}

// Only a stored 1 counts as on, so a missing preference reads as off.
bool DebugOptions::UseLocalTime() const {
    return Util::GetPrefs(UseLocalTimeKey, 0) == 1;
}

void DebugOptions::SetUseLocalTime(bool use) {
    Util::SetPrefs(UseLocalTimeKey, use ? 1 : 0);
}

void DebugOptions::RefresgStageText() {
    if (!Play()) return;
    GameUIManager::Instance().RefreshStageText();
    StageSelectManager::Instance().RefreshStageText();
}

// Reached by the panel's R key, not from its list.
void DebugOptions::RerollOffers() {
    if (TowerShopManager* const shop = TowerShopManager::Existing()) shop->RerollForFree();
}

void DebugOptions::ShowReviewPopuo() {
    if (HasPlayer()) PopupManager::Instance().OpenPopup<ReviewPopup>().Show();
}

// Callers finish changing the data first. The panel's node is kept across scenes, so without
// HidePanel an open panel would stay over the title.
void DebugOptions::Restart() {
    SceneController::Instance().LoadScene(SceneKind::TitleScene, false, true);
    HidePanel.Raise();
    KorvinPackageManager::HideBanner();
}

void DebugOptions::DownloadServerData() {
    if (!HasPlayer()) return;
    GameDataManager::ResetInit();
    Restart();
}

void DebugOptions::DeleteUserData() {
    if (!HasPlayer()) return;
    GameDataManager::DeleteData();
    GameDataManager::Commit();
    Restart();
}

// Marks the current stage through the last tutorial stage as cleared, then moves the player to the
// next one. With a tutorial stage of 3 and the player at 2, stages 2 and 3 are added and the stage
// becomes 4. A player already past the tutorial is left alone, so progress is not set back.
void DebugOptions::SkipTutorial() {
    if (!HasPlayer() || GameDataManager::GetCurrentStage() > Tables().TutorialStage()) return;
    const int last = Tables().TutorialStage();
    Data::ChapterData& chapter = GameDataManager::GetCurrentChapterData();
    for (int stage = GameDataManager::GetCurrentStage(); stage <= last; ++stage) chapter.AddClearStage(stage);
    chapter.LastClearTime = Util::GetServerTime();
    GameDataManager::SetStageData(last + 1, false);
    GameDataManager::Commit();
    Restart();
}

// Like ClearTutorialHero, this touches only preferences and so needs neither tables nor player
// data.
void DebugOptions::ClearFoundTiles() {
    Preferences::SetString(Constant::PREFS_FOUND_TILES, "");
    Preferences::Save();
}

void DebugOptions::ClearTutorialHero() {
    Preferences::DeleteKey(Constant::PREFS_TUTORIAL_HERO);
    Preferences::Save();
}

void DebugOptions::LockGameItems() {
    if (!HasPlayer()) return;
    GameDataManager::UnlockItems().clear();
    GameDataManager::Save();
}

void DebugOptions::UnlockGameItems() {
    if (!HasPlayer()) return;
    for (const Data::GameItem* item : Tables().GameItems()) {
        // The test keeps an id that is already unlocked from being added twice.
        if (!GameDataManager::IsUnlockItem(item->Id)) GameDataManager::UnlockItems().push_back(item->Id);
    }
    GameDataManager::Save();
}

void DebugOptions::InitAdCount() {
    if (HasPlayer()) GameDataManager::ResetDailyData();
}

void DebugOptions::ProvideSpeedUp() {
    if (!HasPlayer()) return;
    GameDataManager::AddItem(IdOf(ItemKind::Remove_AD_Premium), 1, true);
    EventManager::Invoke_Event(EventType::RefreshRemoveAds);
}

void DebugOptions::RemoveSpeedUp() {
    if (!HasPlayer()) return;
    for (const ItemKind kind :
         {ItemKind::Remove_AD_Upgrade, ItemKind::Remove_AD_Basic, ItemKind::Remove_AD_Premium}) {
        // An item without a record gives null and is passed over; the others keep their record
        // with a count of 0.
        if (Data::DBItem* item = GameDataManager::GetItem(IdOf(kind))) item->Count = 0;
    }
    SaveAndCommit();
    EventManager::Invoke_Event(EventType::RefreshRemoveAds);
}

void DebugOptions::ProvideGolds() {
    if (HasPlayer()) GameDataManager::AddItem(IdOf(ItemKind::Gold), GoldStep, true);
}

void DebugOptions::RemoveGolds() {
    Data::DBItem* const gold = HasPlayer() ? GameDataManager::GetItem(IdOf(ItemKind::Gold)) : nullptr;
    if (!gold) return;
    // Stops at zero: 25000 becomes 15000, while 4000 becomes 0 rather than -6000.
    gold->Count = std::max(0, gold->Count - GoldStep);
    SaveAndCommit();
    EventManager::Invoke_Event(EventType::UpdatedResourcesValue, gold->Id, gold->Count, -GoldStep);
}

void DebugOptions::ProvideGameItems() {
    if (!HasPlayer()) return;
    for (const Data::GameItem* item : Tables().GameItems()) GameDataManager::AddItem(item->Id, 10, false);
    GameDataManager::Commit();
}

void DebugOptions::RemoveGameItems() {
    if (!HasPlayer()) return;
    for (const Data::GameItem* item : Tables().GameItems()) UseUp(item->Id, false);
    GameDataManager::Commit();
}

void DebugOptions::ProvideStamina() {
    if (HasPlayer()) GameDataManager::AddItem(IdOf(ItemKind::Stamina), 5, true);
}

void DebugOptions::RemoveStamina() {
    if (HasPlayer()) GameDataManager::UseItem(ItemKind::Stamina, 1, true);
}

void DebugOptions::RemoveStaminaALL() {
    if (HasPlayer()) UseUp(IdOf(ItemKind::Stamina), true);
}

void DebugOptions::SkipStaminaTime() {
    if (!HasPlayer()) return;
    // Moves the start back so that start plus charge time falls five seconds from now. With a
    // charge time of 600 seconds, the start becomes now minus 595.
    GameDataManager::ItemDataStorage().StartTimeStamina =
        Util::GetServerTime().AddSeconds(SoonSeconds - Tables().TimeChargeStamina());
}

void DebugOptions::InfinityStaminaTime5() {
    if (!HasPlayer()) return;
    // Sets the end rather than adding to it, so a longer period still running is cut to five
    // seconds.
    GameDataManager::UserDataStorage().InfinityStaminaEndTime = Util::GetServerTime().AddSeconds(SoonSeconds);
    EventManager::Invoke_Event(EventType::UpdatedResourcesValue, IdOf(ItemKind::Stamina),
                               GameDataManager::GetStaminaCount());
}

void DebugOptions::ProvideAllUnit() {
    ProvideUnits([](const Data::Unit& unit) -> bool { return unit.GachaUnit; }, "신규 유닛 {0}종 지급!");
}

void DebugOptions::ProvideAllLegendUnit() {
    ProvideUnits(IsLegend, "신규 장수 {0}종 지급!");
}

void DebugOptions::RemoveAllLegendUnit() {
    if (!HasPlayer()) return;
    std::erase_if(GameDataManager::Items(), [](const Data::DBItem& item) {
        // The items include more than units: an id that is no unit gives null here, and the item
        // is kept.
        const Data::Unit* const unit = Tables().GetUnit(item.Id);
        return unit && IsLegend(*unit);
    });
    SaveAndCommit();
}

void DebugOptions::ResetPass() {
    if (!HasPlayer()) return;
    for (Data::PassData& pass : GameDataManager::PassDataStorage().Datas) {
        // With -1 nothing is skipped. With 2, only the pass whose id is 2 loses its two reward
        // lists; an id that no pass has clears nothing.
        if (TargetPass != -1 && pass.PassId != TargetPass) continue;
        pass.NormalRewards.clear();
        pass.PremiumRewards.clear();
    }
    SaveAndCommit();
}

// Works on FirstPass whatever TargetPass holds. The test keeps premium from being added twice.
void DebugOptions::BuyPassPremium() {
    if (HasPlayer() && !GameDataManager::HasPassPremium(FirstPass))
        GameDataManager::AddPassPremium(FirstPass, true);
}

void DebugOptions::ResetPassPremium() {
    if (HasPlayer()) UseUp(FirstPassPremiumItem, true);
}

void DebugOptions::PlayCheatStage() {
    // The numbers are typed by hand, so a pair that names no stage is dropped here, before the
    // popups are hidden.
    if (!Play() || !Tables().GetStage(CheatChapter, CheatStage)) return;
    GameUIManager::Instance().HideAllPopups();
    Play()->GameStartForCheat(CheatChapter, CheatStage);
    HidePanel.Raise();
}

void DebugOptions::ForceWin() {
    if (Play()) Play()->GameForceWin();
}

void DebugOptions::ForceWinWave() {
    if (Play()) Play()->GameForceWinWave();
}

void DebugOptions::TestInterstitialAds() {
    if (!HasPlayer()) return;
    KorvinPackageManager::ShowInterstitial("Test");
    HidePanel.Raise();
}

void DebugOptions::TestRewardAds() {
    if (!HasPlayer()) return;
    KorvinPackageManager::ShowRewardVideo(nullptr, "Test");
    HidePanel.Raise();
}

}  // namespace Brackmoor::Game

// The time before a wave: placements, rerolls, and what the player is shown for the first time.
#include <algorithm>

#include "engine/core/waits.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/items/game_item_manager.h"
#include "game/battle/towers/tower_shop_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/hud/game_ui_manager.h"
#include "game/stage/hud/new_item_popup.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/ui/popups/popup_manager.h"

namespace Brackmoor::Game {

using Data::GameDataManager;
using Data::TableDataManager;

// Opens the placements of the wave and saves, then holds until a tutorial and, on wave 1, the
// popups for new things have ended. Only after that do the wave's announcement and its music
// follow, so they never play under a popup opened here.
Task<> GameSceneManager::WaveReady() {
    // A continued wave gives one placement, whatever the stage says. Otherwise wave 1 takes the
    // first value and each later wave the second: with {3, 1}, wave 1 gives 3 and wave 5 gives 1.
    // CheckPlayable demands two values, which covers both indexes.
    wavePlaceCount = ContinueWave == wave ? 1 : StageData->UnitCount[wave == 1 ? 0 : 1];
    increasePlaceCount = placedCount = 0;
    RefreshWaveReady(true);
    StageSelectManager::Instance().SelectedFieldManager().SetWave(wave);
    GameItemManager::Instance().GameItemPanelView->Refresh();
    SaveProgress(wave);

    if (TutorialManager::Instance().CheckTutorial())
        co_await WaitUntil([] { return !TutorialManager::Instance().IsPlaying(); });
    if (wave == 1) {
        co_await WaitNewItem();
        co_await WaitNewTile();
    }
    GameUIManager::Instance().ShowWaveStart(wave, TotalWave(), BossIndex(wave));
    PlayMusic(false);
}

// The battle items unlock in the table's order, at most one in a play.
Task<> GameSceneManager::WaitNewItem() {
    const auto rows = TableDataManager::Instance().GameItems();
    const auto next = std::ranges::find_if_not(rows, GameDataManager::IsUnlockItem, &Data::GameItem::Id);
    // The end must be ruled out before the row is read. Only the first locked row is considered,
    // so an item further down waits behind it even if its own Unlock is already reached.
    if (hasUnlockedItem || next == rows.end() || GameDataManager::GetCountClearStage(false) < (*next)->Unlock)
        co_return;

    const int id = (*next)->Id;
    // Flag and unlock are both set before the popup opens, so neither depends on how or when the
    // popup closes.
    hasUnlockedItem = true;
    GameDataManager::UnlockItem(id);
    const Handle<NewItemPopup> popup = PopupManager::Instance().OpenPopup<NewItemPopup>();
    popup->ShowItem(id);
    co_await popup->AwaitResult();

    GameItemPanelView& bar = *GameItemManager::Instance().GameItemPanelView;
    // The popup may be gone once the wait is over, which is why it is held by a Handle and tested
    // again here. Without it the position falls back to Vec2(0).
    bar.ShowUnlcokItem(id, popup ? popup->GetImagePosition() : Vec2(0));
    co_await bar.UnlockItemSlot(id);
}

Task<> GameSceneManager::WaitNewTile() {
    if (foundNewTiles.empty()) co_return;
    NewItemPopup& popup = PopupManager::Instance().OpenPopup<NewItemPopup>();
    popup.Show(foundNewTiles);
    co_await popup.AwaitResult();
}

// With three to place, the first two only update the count and restock the shop. The third closes
// the choosing panel and brings up the start button.
void GameSceneManager::Placed() {
    ++placedCount;
    RefreshWaveReady(false);
}

// Whether the shop was closed has to be read before the count grows. A closed shop is opened again
// with fresh stock, while an open one gets only the new count, so its present offer and its
// refresh tries stay as they are.
void GameSceneManager::IncreasePlaceCount(int count) {
    const bool wasShopClosed = RemainPlaceCount() <= 0;
    increasePlaceCount += count;
    if (wasShopClosed) {
        RefreshWaveReady(true);
    } else {
        GameUIManager::Instance().CheckPlacedCount(TotalPlaceCount(), placedCount);
    }
}

void GameSceneManager::RefreshWaveReady(bool addCount) {
    GameUIManager& screen = GameUIManager::Instance();
    const bool isPlacing = RemainPlaceCount() > 0;
    screen.CheckPlacedCount(TotalPlaceCount(), placedCount);
    // After a plain placement that leaves more to place, the panel is already right and is left
    // alone. It is switched when nothing remains, or when addCount says that placements were just
    // granted.
    if (!isPlacing || addCount) {
        screen.SetChoosePanel(isPlacing);
        screen.ShowWaveStartButton(!isPlacing);
    }
    if (!isPlacing) return;
    TowerShopManager::Instance().ResetTryCountRefresh();
    TowerShopManager::Instance().RefreshShop();
}

bool GameSceneManager::PossibleUnitReroll(int& remain, int& free) const {
    const auto [costItem, cost] = TableDataManager::Instance().CostUnitRerollCount();
    free = TableDataManager::Instance().FreeUnitRerollCount();
    // The count includes paid rerolls, so it can exceed the free ones: with 3 free and 4 used, the
    // difference of -1 becomes 0, and the player's stock of the cost item decides.
    remain = std::max(free - unitRerollCount, 0);
    return remain > 0 || GameDataManager::GetItemCount(costItem) >= cost;
}

bool GameSceneManager::RerollUnit() {
    const auto [costItem, cost] = TableDataManager::Instance().CostUnitRerollCount();
    const bool isFree = unitRerollCount < TableDataManager::Instance().FreeUnitRerollCount();
    // The item is used only once the free rerolls are gone. If that fails, neither the count nor
    // the shop has changed yet.
    if (!isFree && !GameDataManager::UseItem(costItem, cost, true)) return false;
    ++unitRerollCount;
    TowerShopManager::Instance().RefreshShop();
    return true;
}

}  // namespace Brackmoor::Game

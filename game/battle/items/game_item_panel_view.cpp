/*
 * Makes one slot for each item row, passes clicks to GameItemManager, answers holds with the
 * tooltip, and flies the icon of an unlocked item to its slot. The slots are made once, in Awake;
 * SetStage then reads the locks again and Refresh follows the state of the play. ShowUnlcokItem
 * has to come before UnlockItemSlot, because the flight starts from wherever the icon was put.
 */
#include "game/battle/items/game_item_panel_view.h"

#include "engine/core/waits.h"
#include "game/battle/items/game_item_manager.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {

void GameItemPanelView::Awake() {
    for (const Data::GameItem* row : Data::TableDataManager::Instance().GameItems()) {
        GameItemSlot& slot = slots.Take();
        slot.OnClickedEvent.Add(
            [](GameItemSlot& clicked) { GameItemManager::Instance().OnClickedItemSlot(clicked); });
        slot.OnHoldEvent.Add([this](GameItemSlot& held, bool isHeld) { OnHoldSlot(held, isHeld); });
        slot.SetItem(*row, Data::GameDataManager::GetItemCount(row->Id));
    }
}

void GameItemPanelView::SetStage() {
    for (GameItemSlot* slot : ItemSlots()) slot->SetLock();
}

void GameItemPanelView::Refresh() {
    animator->Continue(GameSceneManager::IsWaveBattle() ? "right" : "left");
    // Passed on to every slot, since a plain false would wake the others while one item waits for
    // its target.
    const bool isOneWaiting = GameItemManager::Instance().SelectedGameItem() != nullptr;
    for (GameItemSlot* slot : ItemSlots()) slot->SetInActive(isOneWaiting);
}

void GameItemPanelView::OnHoldSlot(GameItemSlot& slot, bool held) {
    const Data::Item* const item = Data::TableDataManager::Instance().GetItem(slot.GameItemTable->Id);
    // Letting go closes the tooltip, and so does an item without a row, which has nothing to tell.
    if (!held || !item) return toolTip->Close();
    toolTip->Show(Localize(item->NameId), Localize(item->DescriptionId),
                  Data::ResourceManager::Instance().GetItemSprite(item->Id));
    toolTip->SetPosition(slot.GetNode().World().Point({0, 76}));
}

void GameItemPanelView::ShowUnlcokItem(int itemId, Vec2 position) {
    imageNewItem->Sprite = Data::ResourceManager::Instance().GetItemSprite(itemId);
    imageNewItem->GetRect().Place(position, {168, 168});
    imageNewItem->GetNode().SetActive(true);
}

// The flight is the bar's own, so that it lands even when the flow that waits for it is stopped.
Task<> GameItemPanelView::UnlockItemSlot(int itemId) {
    // The flight starts as soon as this is called, not when the result is awaited, because the
    // capture runs it. The returned task only watches, so stopping it stops nothing else.
    return WaitUntil([this, flight = Run(FlyToSlot(itemId))] { return !IsRunning(flight); });
}

Task<> GameItemPanelView::FlyToSlot(int itemId) {
    co_await DelayGame(0.5);
    const auto slot = std::ranges::find(ItemSlots(), itemId,
                                        [](const GameItemSlot* each) { return each->GameItemTable->Id; });
    // An id without a slot skips the flight, but the icon is still hidden at the end.
    if (slot != ItemSlots().end()) {
        RectTransform& icon = imageNewItem->GetRect();
        SoundManager::Instance().PlayEffect("sfx_ingame_get_item_close");
        // Shrinks the icon from 168 to 100 alongside the move. Only the move is awaited; both take
        // 0.3 seconds, so the lock opens as the icon arrives.
        Tween::Value(icon, icon.Size(), Vec2(100), 0.3f, [&icon](Vec2 size) {
            icon.SetSize(size);
        }).SetEase(Ease::InOutQuad);
        co_await Tween::Position(icon.GetNode(), (*slot)->GetNode().Position(), 0.3f)
            .SetEase(Ease::InOutQuad)
            .Wait();
        (*slot)->UnLock();
    }
    imageNewItem->GetNode().SetActive(false);
}

}  // namespace Brackmoor::Game

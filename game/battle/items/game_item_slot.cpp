/*
 * Shows one item's count, lock and readiness, and passes on its clicks and holds. The marks are
 * themselves the state: objectLock and objectCancel are read back to decide how the slot looks and
 * whether it answers. SetInActive works from them, so it must run after they change; SetLock and
 * UnLock see to that, while SetCancel leaves it to the caller.
 */
#include "game/battle/items/game_item_slot.h"

#include "engine/core/format.h"

#include "game/common/event_manager.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {

void GameItemSlot::Awake() {
    for (Node* mark : {objectPlus, objectCancel, objectInActive, objectActive}) mark->SetActive(false);
    uiButton->OnClick.Add([this] { OnClicked(); });
    uiButton->OnHold.Add([this](bool held) { OnHoldEvent.Raise(*this, held); });
    EventManager::Add_Event(EventType::UpdatedResourcesValue, *this, [this](const EventArgs& args) {
        // The event carries the item's id and then its new count. Other ids, and events before a
        // row is set, are passed over.
        if (GameItemTable && args.Count() >= 2 && args.Get<int>(0) == GameItemTable->Id)
            DrawCount(args.Get<int>(1));
    });
}

void GameItemSlot::SetItem(const Data::GameItem& row, int count) {
    GameItemTable = &row;
    GetNode().Name = Format("item{0}", row.Id);
    image->Sprite = Data::ResourceManager::Instance().GetItemSprite(row.Id);
    DrawCount(count);
    // Cleared before SetLock, whose refresh would otherwise still find the slot waiting.
    SetCancel(false);
    SetLock();
}

void GameItemSlot::DrawCount(int count) {
    textCount->SetText(std::to_string(count));
    objectPlus->SetActive(count == 0);
}

void GameItemSlot::SetLock() {
    objectLock->SetActive(!GameItemTable || !Data::GameDataManager::IsUnlockItem(GameItemTable->Id));
    Refresh();
}

void GameItemSlot::UnLock() {
    objectLock->SetActive(false);
    Refresh();
}

void GameItemSlot::SetInActive(bool value) {
    const bool isWrongState = !GameItemTable || GameItemTable->UseBattle != GameSceneManager::IsWaveBattle();
    // An item for the battle is off outside it, and the reverse, but a slot that shows its cancel
    // mark stays on in either case.
    const bool isInactive = (value || isWrongState) && !objectCancel->ActiveSelf();
    uiButton->SetInteractable(!isInactive);
    // Under a lock neither the shade nor the glow shows.
    objectInActive->SetActive(isInactive && !objectLock->ActiveSelf());
    objectActive->SetActive(!isInactive && !objectLock->ActiveSelf());
}

void GameItemSlot::SetCancel(bool value) {
    objectCancel->SetActive(value);
}

void GameItemSlot::OnClicked() {
    // The lock is tested here, as the button may be interactable beneath it. Holding has no such
    // test.
    if (!objectLock->ActiveSelf()) OnClickedEvent.Raise(*this);
}

void GameItemSlot::PlayEffect() {
    particle->Play();
    SoundManager::Instance().PlayEffect("sfx_ingame_click_item");
}

}  // namespace Brackmoor::Game

/*
 * Decides what a click on an item's slot leads to: cancelling, an offer to buy, an effect at once,
 * or waiting for a touch on the field. The state behind this is selectedGameItem, which only
 * Select writes, so that the slots, the info panel and the nodes it hides change together. An item
 * used at once and one placed on a tile both finish through UsedItem, which redraws the count,
 * records the use and ends the selection.
 */
#include "game/battle/items/game_item_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "game/battle/field/field_manager.h"
#include "game/battle/field/tile_controller.h"
#include "game/battle/towers/tower_manager.h"
#include "game/battle/units/action_fields.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/stage/lobby/stage_select_manager.h"
#include "game/stage/play/game_scene_manager.h"
#include "game/stage/tutorial/tutorial_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/sound/sound_manager.h"
#include "game/ui/store/purchase_popup.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;
using Kind = Data::GameItemKind;

constexpr float SnowstormSeconds = 5;

// The tutorial lends the gate keeper.
bool IsFree(const Data::GameItem& row) {
    // Both the count tests and the spending ask this, so a lent item works at a count of zero and
    // takes nothing from the inventory.
    return row.Kind == Kind::PlaceUnit && TutorialManager::Instance().IsPlaying();
}

void Refuse(const char* key) {
    PopupManager::Instance().ShowToast(Localize(key));
}

}  // namespace

void GameItemManager::Init() {
    // Drops the strikes that are still waiting out their delay. Map effects that are already
    // running are not touched here; ClearStatusEffects ends those.
    strikes.StopAll();
    Select(nullptr);
}

void GameItemManager::OnClickedItemSlot(GameItemSlot& slot) {
    const Data::GameItem& row = *slot.GameItemTable;
    // The waiting item is looked at before the wave is, so its slot can cancel it even when no
    // wave is running.
    if (selectedGameItem) {
        if (selectedGameItem == &slot) Select(nullptr);
    } else if (!GameSceneManager::Instance().IsInWave()) {
        return;
    } else if (GameDataManager::GetItemCount(row.Id) <= 0 && !IsFree(row)) {
        Run(OfferPurchase(Handle(slot)));
    } else if (row.Kind == Kind::MoreUnit || row.Kind == Kind::Thunder || row.Kind == Kind::Snowstorm) {
        UseAtOnce(slot);
    } else {
        Select(&slot);
        slot.PlayEffect();
    }
}

// Time stands still until the player is back on the field: through the offer, and through whatever the
// purchase opens over it (the rewards, or the store when the gold runs short). A wave that the lightning ends
// meanwhile lets it run on, so that its end plays out behind them.
Task<> GameItemManager::OfferPurchase(Handle<GameItemSlot> slot) {
    // Read before the first wait, while the slot is sure to exist. After that the slot is reached
    // only through its handle.
    const Data::GameItem* const row = slot->GameItemTable;
    const Data::ShopProductList* const offer =
        Data::TableDataManager::Instance().GetShopProductList(row->StringId);
    if (!offer) co_return Log::ErrorOnce("There is no ShopProductList row " + row->StringId);

    // The pause lasts as long as this local does, so it covers both waits below and ends with the
    // task.
    const Subscription pause = GameSceneManager::Instance().HoldPause();
    PurchasePopup& popup = PopupManager::Instance().OpenPopup<PurchasePopup>();
    // The purchase may answer after the popup or the slot has gone, so both are held as handles
    // and tested before use.
    popup.Show(*offer, [popup = Handle(popup), slot](const Data::ShopProductList& product) {
        KorvinPackageManager::Purchase(
            product,
            [popup](bool) {
                if (popup) popup->OnClickClose();
            },
            "game_item");
        // What was bought is in the inventory now, though the event bus tells of it only after the rewards.
        if (slot) slot->DrawCount(GameDataManager::GetItemCount(slot->GameItemTable->Id));
    });
    co_await popup.AwaitResult();
    // The offer's own result is not enough: rewards or the store may still be open on top of it.
    co_await WaitUntil([] { return !PopupManager::Instance().IsOpenPopup(); });
}

void GameItemManager::UseAtOnce(GameItemSlot& slot) {
    const Data::GameItem& row = *slot.GameItemTable;
    // The item is paid for first, so a failed payment leaves no effect behind.
    if (!GameDataManager::UseItem(row.Id, 1, true)) return;
    if (row.Kind == Kind::MoreUnit)
        GameSceneManager::Instance().IncreasePlaceCount(FieldOf(row, row.IntValue));
    if (row.Kind == Kind::Thunder) StartThunder(row);
    if (row.Kind == Kind::Snowstorm) {
        // The effect's name comes from the item's kind, and the map effects use it to find one
        // already running. FxName goes on to the monsters, while the field of StringValue names
        // the object shown over the map.
        StatusEffect({.effectName = EnumName(row.Kind),
                      .statusEffect = Data::StatusEffectType::Freeze,
                      .Duration = SnowstormSeconds,
                      .FxName = row.FxName},
                     FieldOf(row, row.StringValue));
        SoundManager::Instance().PlayEffect("sfx_ingame_item_frozen");
    }
    UsedItem(slot);
    slot.PlayEffect();
}

// Both overloads need an item to be waiting. A gate keeper can't stand on a unit, so this only
// says so and keeps the item selected for another touch.
void GameItemManager::UseItem(Unit&) {
    if (selectedGameItem->GameItemTable->Kind == Kind::PlaceUnit) Refuse("Game_Toast_02");
}

void GameItemManager::UseItem(TileController& controller) {
    const Data::GameItem& row = *selectedGameItem->GameItemTable;
    if (row.Kind != Kind::PlaceUnit) return;
    Tile& tile = *controller.GetTileData();
    const StageSelectManager& lobby = StageSelectManager::Instance();
    // Two refusals with their own messages: the tile itself can't take a piece, or the field
    // rejects a piece there. The item goes on waiting after either.
    if (!tile.IsPossiblePlace(false)) return Refuse("Game_Toast_02");
    if (!lobby.SelectedFieldManager().CheckPossiblePlace(TileList{&tile})) return Refuse("Game_Toast_01");

    const bool isFree = IsFree(row);
    // The count was tested when the slot was clicked, but it may have changed by the time of this
    // touch.
    if (!isFree && GameDataManager::GetItemCount(row.Id) <= 0) return;
    // Spawning comes before spending, so a gate keeper that could not be placed costs nothing.
    if (!lobby.SelectedTowerManager().SpawnGateKeeper(FieldOf(row, row.IntValue), tile)) return;
    if (!isFree) GameDataManager::UseItem(row.Id, 1, true);
    UsedItem(*selectedGameItem);
    TutorialManager::Instance().DoAction();
}

void GameItemManager::UsedItem(GameItemSlot& slot) {
    const int id = slot.GameItemTable->Id;
    slot.DrawCount(GameDataManager::GetItemCount(id));
    Data::AddItemTo(GameSceneManager::Instance().UsedItems, {id, 1});
    // Needed even for an item used at once, which was never selected: it also brings every slot's
    // look up to date.
    Select(nullptr);
}

// While one item waits, its slot cancels it and the others do nothing.
void GameItemManager::Select(GameItemSlot* slot) {
    selectedGameItem = slot;
    for (GameItemSlot* each : GameItemPanelView->ItemSlots()) {
        // The cancel mark has to be set first, because SetInActive reads it to spare the waiting
        // slot. With three slots and the second waiting, the second stays clickable and the first
        // and third are turned off. With no slot given, only items in the wrong state of play stay
        // off.
        each->SetCancel(each == slot);
        each->SetInActive(slot != nullptr);
    }
    objectUseItem->SetActive(slot != nullptr);
    for (Node* object : objectClose) object->SetActive(!slot);

    const Data::Item* const item =
        slot ? Data::TableDataManager::Instance().GetItem(slot->GameItemTable->Id) : nullptr;
    if (!item) return;
    imageUseItem->Sprite = Data::ResourceManager::Instance().GetItemSprite(item->Id);
    textNameUseItem->SetText(Localize(item->NameId));
    textDesUseItem->SetText(Localize(item->DescriptionId));
}

}  // namespace Brackmoor::Game

// The inventory, and stamina with its clock.
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/common/event_manager.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/player/records.h"
#include "game/data/tables/table_data_manager.h"

namespace Brackmoor::Data {
namespace {

// Keeps the item records and applies what certain items do beyond being counted: stamina charges
// by a clock, a bought item raises its maximum, and timed stamina extends an end time instead of
// being stored. AddItem and UseItem change the record first, then save if asked, then raise the
// events that carry the new count. The stamina clock is a start time in the item storage, which
// UpdateStamina moves on by one interval for each point it gives.
constexpr int StaminaId = ItemId(ItemKind::Stamina);
constexpr int BoughtStaminaRoom = 4;

bool Has(ItemKind kind) {
    return GameDataManager::GetItemCount(kind) > 0;
}

int RaisedMaxStamina() {
    // Built from the table's value and not from the current maximum, so repeating it does not
    // stack: a table value of 5 gives 9 every time.
    return TableDataManager::Instance().MaxStamina() + BoughtStaminaRoom;
}

void ReportCount(int itemId, int change) {
    // The count is read here, so call this after the change: going from 10 to 7 reports 7 with a
    // change of -3.
    EventManager::Invoke_Event(EventType::UpdatedResourcesValue, itemId,
                               GameDataManager::GetItemCount(itemId), change);
}

// Gold decides whether a hero can be bought.
void RefreshHeroDotIfGold(int itemId) {
    if (itemId != ItemId(ItemKind::Gold)) return;
    EventManager::Invoke_Event(EventType::Update_RedDots, RedDotKind::RedDot_Get_Hero);
}

void BeginNextStaminaInterval() {
    DateTime& start = GameDataManager::ItemDataStorage().StartTimeStamina;
    // Moves on from the old start and not from now, so time beyond one interval still counts
    // towards the next point.
    start = start.AddSeconds(Util::TimeChargeStamina());
}

void RaiseMaxStamina() {
    GameDataManager::MaxStamina = RaisedMaxStamina();
    if (!GameDataManager::IsFullStamina()) BeginNextStaminaInterval();
    ReportCount(StaminaId, 0);
}

}  // namespace

std::deque<DBItem>& GameDataManager::Items() {
    return ItemDataStorage().Items;
}

DBItem* GameDataManager::GetItem(int id) {
    // Points into the saved list, so writing through it changes the saved state. Null when the id
    // has no record.
    return FindRecord(Items(), &DBItem::Id, id);
}

int GameDataManager::GetItemCount(int itemId) {
    const DBItem* item = GetItem(itemId);
    return item ? item->Count : 0;
}

int GameDataManager::GetItemCount(ItemKind kind) {
    return GetItemCount(ItemId(kind));
}

int GameDataManager::GetItemLevel(int id) {
    const DBItem* item = GetItem(id);
    // An item without a record has level 1, the level that AddItem also gives to a new one.
    return item ? item->Level : 1;
}

std::vector<DBItem> GameDataManager::GetItems(ItemType type) {
    std::vector<DBItem> items;
    for (const DBItem& item : Items()) {
        const Item* row = TableDataManager::Instance().GetItem(item.Id);
        // Records whose id has no row in the Item table are left out.
        if (row && row->ItemType == type) items.push_back(item);
    }
    return items;
}

void GameDataManager::AddItem(int itemId, int count, bool save, bool updateUI) {
    if (!IsInit()) return;
    const Item* row = TableDataManager::Instance().GetItem(itemId);
    if (!row) {
        Log::Error(Format("The item {0} cannot be given: the Item table has no such row.", itemId));
        return;
    }

    if (row->ItemType == ItemType::StaminaTime) {
        // Timed stamina never becomes an inventory record; its row's IntValue is the number of
        // seconds to add.
        AddTimeInfinityStamina(row->IntValue);
    } else {
        if (itemId == ItemId(ItemKind::MaxStamina_4)) RaiseMaxStamina();
        AddItemTo(Items(), {itemId, count, 1});
    }
    SaveAndCommitIf(save);

    // Timed stamina is reported under the stamina id, because its own id has no record to count.
    if (updateUI) ReportCount(ReportedItemId(itemId), count);
    if (itemId == ItemId(ItemKind::Remove_AD_Premium) || itemId == ItemId(ItemKind::Remove_AD_Upgrade)) {
        EventManager::Invoke_Event(EventType::RefreshRemoveAds);
    }
    RefreshHeroDotIfGold(itemId);
}

int GameDataManager::ReportedItemId(int itemId) {
    const Item* row = TableDataManager::Instance().GetItem(itemId);
    return row && row->ItemType == ItemType::StaminaTime ? StaminaId : itemId;
}

bool GameDataManager::UseItem(int itemId, int count, bool save) {
    DBItem* item = GetItem(itemId);
    // Refuses before anything is changed, so a failed use leaves no partial booking.
    if (!item || item->Count < count) return false;
    if (itemId == StaminaId) {
        // While unlimited stamina runs, nothing is spent and the result is false, so false does
        // not always mean too few. Below, the clock restarts only when the spending crosses the
        // maximum: with a maximum of 5, going from 5 to 4 restarts it, from 7 to 6 does not.
        if (RemainTimeInfinityStamina() > 0) return false;
        // The clock stood still while stamina was full.
        if (IsFullStamina() && item->Count - count < MaxStamina)
            ItemDataStorage().StartTimeStamina = Util::GetServerTime();
    }
    item->Count -= count;
    AddItemTo(ItemDataStorage().UsedItems, {itemId, count});
    SaveAndCommitIf(save);

    ReportCount(itemId, -count);
    RefreshHeroDotIfGold(itemId);
    return true;
}

bool GameDataManager::UseItem(ItemKind item, int count, bool save) {
    return UseItem(ItemId(item), count, save);
}

void GameDataManager::SetItemData(const DBItem& item, bool save) {
    if (!IsInit()) return;
    // Replaces the whole record, level included, where AddItem adds to it. No event is raised.
    FindOrAddRecord(Items(), &DBItem::Id, item) = item;
    SaveAndCommitIf(save);
}

bool GameDataManager::SpeedUp() {
    return Has(ItemKind::Remove_AD_Premium) || Has(ItemKind::Remove_AD_Upgrade);
}

bool GameDataManager::SkipRewardAd() {
    return SpeedUp();
}

bool GameDataManager::SkipAd() {
    // Premium skips both kinds of ad; Basic counts here but not in SkipRewardAd, and Upgrade the
    // other way round.
    return Has(ItemKind::Remove_AD_Basic) || Has(ItemKind::Remove_AD_Premium);
}

int GameDataManager::GetStaminaCount() {
    return GetItemCount(StaminaId);
}

bool GameDataManager::IsFullStamina() {
    // Uses >= because AddItem does not cap the count, so stamina can stand above the maximum.
    return GetStaminaCount() >= MaxStamina;
}

double GameDataManager::RemainTimeChargeStamina() {
    return Util::GetRemainTime(ItemDataStorage().StartTimeStamina, Util::TimeChargeStamina());
}

double GameDataManager::RemainTimeInfinityStamina() {
    return Util::GetRemainTime(UserDataStorage().InfinityStaminaEndTime);
}

void GameDataManager::AddTimeInfinityStamina(int seconds) {
    if (!IsInit()) return;
    DateTime& end = UserDataStorage().InfinityStaminaEndTime;
    // Extends a running period but starts a lapsed one from now. Adding 600 seconds at 12:30 turns
    // an end of 13:00 into 13:10, and an end of 12:00 into 12:40.
    end = std::max(end, Util::GetServerTime()).AddSeconds(seconds);
    Save();
}

void GameDataManager::UpdateStamina() {
    if (!IsInit() || IsFullStamina() || RemainTimeChargeStamina() > 0) return;
    // One point per call. With an interval of 600 seconds and 1500 elapsed, this call leaves 900,
    // so the next call gives another point. The clock moves before AddItem so that its save holds
    // both changes.
    BeginNextStaminaInterval();
    AddItem(StaminaId, 1, true);
}

void GameDataManager::UpdateMaxStamina() {
    MaxStamina = Has(ItemKind::MaxStamina_4) ? RaisedMaxStamina() : TableDataManager::Instance().MaxStamina();
}

}  // namespace Brackmoor::Data

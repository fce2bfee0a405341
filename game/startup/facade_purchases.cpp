/*
 * Takes a shop product from the request to the rewards in the player's saved state. Purchase
 * checks that the rewards exist, then branches on the price type, which decides what has to happen
 * before delivery. The paths meet in ProvideRewards, which saves the items through ProvideItems,
 * shows them, and announces the new counts when the popup closes. Deliveries run as application
 * tasks, so they outlast the call that began them, and the callback tells the caller how the
 * purchase ended.
 */
#include "engine/core/format.h"
#include "engine/core/task_scope.h"
#include "game/common/debug_log.h"
#include "game/common/event_manager.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/startup/event_log_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/rewards/item_reward_popup.h"
#include "game/ui/store/store_popup.h"
#include "sdk/store/price_catalogue.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;
using Data::ShopProductList;
using Data::TableDataManager;
using Callback = KorvinPackageManager::Callback;

std::vector<Data::DBItem> RewardsOf(const ShopProductList& product) {
    return Util::GetRequireItems(product.RewardItemId, product.RewardItemValue);
}

// Asked before any cost is taken or video shown, so that nobody pays for a reward that cannot be
// given. One unknown item refuses the whole product.
bool IsDeliverable(const ShopProductList& product) {
    for (const Data::DBItem& reward : RewardsOf(product)) {
        if (TableDataManager::Instance().GetItem(reward.Id)) continue;
        DebugLog::LogError(
            Format("The product {0} gives the item {1}, which does not exist.", product.StringId, reward.Id));
        return false;
    }
    return true;
}

void Announce(const Data::DBItem& delivered) {
    // Stamina time changes no count, so the Stamina entry it is reported on changes by 0.
    const int id = GameDataManager::ReportedItemId(delivered.Id);
    // For an item reported under its own id, a delivery of 50 sends the new total and a change of
    // 50.
    EventManager::Invoke_Event(EventType::UpdatedResourcesValue, id, GameDataManager::GetItemCount(id),
                               id == delivered.Id ? delivered.Count : 0);
}

// The product is taken by value because the task may run on after the caller's reference has gone.
// The callback waits until the reward popup has closed.
Task<> DeliverAndConfirm(ShopProductList product, Callback callback) {
    co_await KorvinPackageManager::ProvideRewards(std::move(product));
    callback(true);
}

void StartDelivery(const ShopProductList& product, Callback callback) {
    ApplicationTasks().Start(DeliverAndConfirm(product, std::move(callback)));
}

}  // namespace

void KorvinPackageManager::Purchase(const std::string& tableId, Callback callback,
                                    const std::string& placement) {
    if (const ShopProductList* product = TableDataManager::Instance().GetShopProductList(tableId)) {
        Purchase(*product, std::move(callback), placement);
        return;
    }
    DebugLog::LogError(Format("There is no product {0}.", tableId));
    if (callback) callback(false);
}

void KorvinPackageManager::Purchase(const ShopProductList& product, Callback callback,
                                    const std::string& placement) {
    // An empty callback becomes one that does nothing, so the steps below can call it untested.
    if (!callback) callback = [](bool) {};
    if (!IsDeliverable(product)) return callback(false);

    switch (product.PriceType) {
        case Data::PriceType::InApp: return StartDelivery(product, std::move(callback));
        case Data::PriceType::AD:
            return ShowRewardVideo(
                [product, callback](bool rewarded) {
                    if (rewarded) {
                        StartDelivery(product, callback);
                    } else {
                        callback(false);
                    }
                },
                placement);
        case Data::PriceType::Item: return PurchaseItem(product, std::move(callback), placement);
        // The callback does not wait for the reward popup here, unlike on the paths through
        // StartDelivery.
        case Data::PriceType::Free: ApplicationTasks().Start(ProvideRewards(product)); return callback(true);
    }
}

void KorvinPackageManager::PurchaseItem(const ShopProductList& product, Callback callback,
                                        const std::string& placement) {
    // UseItem both tests and takes the cost, so a false result means that nothing is delivered and
    // the purchase is logged as failed.
    if (GameDataManager::UseItem(product.CostItemId, product.CostItemValue, false)) {
        EventLogManager::SendEventLog_ShopBuySuccess(product.CostItemId, product.Id, product.StringId,
                                                     placement);
        StartDelivery(product, std::move(callback));
        return;
    }
    EventLogManager::SendEventLog_ShopBuyFailed(product.CostItemId, product.Id, product.StringId);
    // Only a shortage of Gold opens the store; for other cost items the callback alone reports the
    // failure.
    if (product.CostItemId == static_cast<int>(Data::ItemKind::Gold)) {
        PopupManager::Instance().OpenPopup<StorePopup>().Show();
    }
    callback(false);
}

Task<> KorvinPackageManager::ProvideRewards(ShopProductList product) {
    // The items are committed before the popup opens, so quitting while it is shown loses no
    // reward. The events come after it, so listeners hear of the new counts once the player has
    // closed it.
    const std::vector<Data::DBItem> items = ProvideItems(product);
    ItemRewardPopup& popup = PopupManager::Instance().OpenPopup<ItemRewardPopup>();
    popup.Show(items);
    co_await popup.AwaitResult();
    for (const Data::DBItem& item : items) Announce(item);
}

std::vector<Data::DBItem> KorvinPackageManager::ProvideItems(const ShopProductList& product) {
    std::vector<Data::DBItem> items = RewardsOf(product);
    // The whole batch is added before the single Commit below, so a product with several rewards
    // is saved as one.
    for (const Data::DBItem& item : items) GameDataManager::AddItem(item.Id, item.Count, false, false);
    // Money spent is counted with the delivery, so that one commit keeps both or neither.
    if (product.PriceType == Data::PriceType::InApp) GameDataManager::AddTotalBuyCount(product.Dollar, false);
    GameDataManager::Commit();
    return items;
}

std::string KorvinPackageManager::GetCurrencySymbolAndPrice(const ShopProductList& product) {
    return Sdk::PriceCatalogue::Instance().PriceText(product.GoogleProductId, product.Dollar);
}

}  // namespace Brackmoor::Game

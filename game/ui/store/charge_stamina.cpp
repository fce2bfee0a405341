/*
 * Offers stamina for watching an advert and pays it out once the advert reports a reward.
 * ShowChargeStamina reads the product row and opens the purchase popup with a callback; pressing
 * the popup's button starts the video, and only a rewarded result reaches GiveStamina. The popup
 * itself changes no player data.
 */
#include "game/ui/store/charge_stamina.h"

#include "engine/core/log.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/startup/event_log_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/rewards/item_reward_popup.h"
#include "game/ui/store/purchase_popup.h"

namespace Brackmoor::Util {
namespace {

using namespace Game;
using Data::GameDataManager;

constexpr auto DailyLimit = Data::DailyResetKind::Daily_Ads_Charge_Stamina;
constexpr const char* Placement = "charge_stamina";
constexpr int CostTypeAdvert = 5;

void GiveStamina(const Data::ShopProductList& product, Data::DBItem reward) {
    GameDataManager::AddItem(reward.Id, reward.Count, true);
    // Counted under the same daily kind from which ShowChargeStamina reads the remaining and
    // maximum counts, so the next offer reflects this use.
    GameDataManager::AddDailyData(DailyLimit, true);
    PopupManager& popups = PopupManager::Instance();
    popups.OpenPopup<ItemRewardPopup>().Show(ItemRewardPopup::RewardMap{{reward.Id, reward.Count}});
    popups.ClosePopup<PurchasePopup>();
    EventLogManager::SendEventLog_ShopBuySuccess(CostTypeAdvert, product.Id, product.StringId, Placement);
}

}  // namespace

void ShowChargeStamina() {
    const Data::ShopProductList* const product =
        Data::TableDataManager::Instance().GetShopProductList("Stamina_Ad");
    // A missing row becomes an empty list, so one check below covers both a missing product and a
    // product without rewards.
    const auto rewards = product ? GetRequireItems(product->RewardItemId, product->RewardItemValue)
                                 : std::vector<Data::DBItem>();
    if (rewards.empty()) return Log::ErrorOnce("There is no ShopProductList row Stamina_Ad with a reward");

    // Only the first reward of the row is offered and given, so the popup and the payout agree.
    const Data::DBItem reward = rewards.front();
    // The reward is captured by value but the product by pointer, so the table row has to stay in
    // place until the video's callback has run.
    const auto showAdvert = [product, reward] {
        KorvinPackageManager::ShowRewardVideo(
            [product, reward](bool rewarded) {
                if (rewarded) GiveStamina(*product, reward);
            },
            Placement);
    };
    PopupManager::Instance().OpenPopup<PurchasePopup>().ShowAD(
        {reward.Id, reward.Count}, GameDataManager::GetDailyRemainCount(DailyLimit),
        GameDataManager::GetDailyMaxCount(DailyLimit), showAdvert);
}

}  // namespace Brackmoor::Util

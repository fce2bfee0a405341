/*
 * Fills the store from the product tables and the player's progress, and routes presses on its
 * tiles. Show redraws the gold slots, the advert-removal shelf and the packages each time. Every
 * tile reports through the handler set by Bind, and OnClickedProduct either buys at once or opens
 * the popup for removing adverts.
 */
#include "game/ui/store/store_popup.h"

#include "game/data/player/game_data_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/startup/event_log_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/store/remove_ads_popup.h"

namespace Brackmoor::Game {

using Data::GameDataManager;

void StorePopup::Show() {
    // The popup is kept, so the language, the prices and the tables may have changed since it was last drawn.
    goldSlots.HideAll();
    for (const Data::ShopProductList* row :
         Data::TableDataManager::Instance().GetShopProductLists(Data::ShopType::GoldShop)) {
        StoreSlotUI& slot = goldSlots.Take();
        Bind(slot);
        slot.Set(*row);
    }
    DrawRemoveAdsShop();
    for (StorePackUI* pack : slotsPackage) {
        pack->InitProduct();
        // Packages are locked up to 7 cleared stages and open from 8.
        pack->Lock(GameDataManager::GetCountClearStage(false) < ClearsForPackages);
    }
    EventLogManager::SendEventLog_ShopImp("store", {});
}

void StorePopup::Bind(StoreUIBase& tile) {
    // The handler is assigned, not added, so binding a reused gold slot again on a later Show
    // still gives one call per press.
    tile.OnClickedEvent = [this](const Data::ShopProductList& product) { OnClickedProduct(product); };
}

void StorePopup::DrawRemoveAdsShop() {
    using enum Data::ItemKind;
    const auto owns = [](Data::ItemKind item) { return GameDataManager::GetItemCount(item) > 0; };
    // Owning the premium product or the upgrade leaves nothing to offer, so the whole shelf goes,
    // heading included.
    objShopRemoveAds->SetActive(!owns(Remove_AD_Premium) && !owns(Remove_AD_Upgrade));
    for (StorePackUI* pack : packsRemoveAds) {
        const bool isUpgrade = pack == packsRemoveAds.back();
        // Without the basic product the first two packs show and the upgrade is hidden; with it,
        // only the upgrade shows. InitProduct follows because it hides a pack whose row is
        // missing, which this line would otherwise undo.
        pack->GetNode().SetActive(isUpgrade == owns(Remove_AD_Basic));
        pack->InitProduct();
    }
}

void StorePopup::OnClickedProduct(const Data::ShopProductList& product) {
    if (product.ShopType != Data::ShopType::RemoveAdsShop)
        return KorvinPackageManager::Purchase(product.StringId, [](bool) {}, "store");

    // Ownership decides which packs are shown, so the shelf is redrawn after the purchase. The
    // handle covers a store that is gone by then.
    PopupManager::Instance().OpenPopup<RemoveAdsPopup>().Show(product, [store = Handle(*this)] {
        if (store) store->DrawRemoveAdsShop();
    });
}

}  // namespace Brackmoor::Game

// The store: the offers that remove adverts, the packages, and gold.
#pragma once

#include <array>
#include <vector>

#include "game/ui/kit/copies.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/store/store_ui.h"

namespace Brackmoor::Game {

class StorePopup : public BasePopup {
public:
    // Outside the tutorial.
    static constexpr int ClearsForPackages = 8;

    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }

    void Show();

private:
    void Bind(StoreUIBase& tile);
    void DrawRemoveAdsShop();
    void OnClickedProduct(const Data::ShopProductList& product);

    Copies<StoreSlotUI> goldSlots;
    Node* objShopRemoveAds = nullptr;
    // The two first purchases, and the upgrade.
    std::array<StorePackUI*, 3> packsRemoveAds{};
    std::vector<StorePackUI*> slotsPackage;
};

// The small print of the store.
class StoreNoticePopup : public BasePopup {
public:
    static void Build(Node& root);
    // A button that opens it.
    static UIButton& BuildButton(Node& parent);
};

}  // namespace Brackmoor::Game

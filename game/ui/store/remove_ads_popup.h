// Offers one of the products that remove adverts. The result is true however it is left.
#pragma once

#include <functional>

#include "game/data/rows/item_rows.h"
#include "game/ui/popups/base_popup.h"

namespace Brackmoor::Game {

class RemoveAdsPopup : public BasePopup {
public:
    static void Build(Node& root);

    void Show(const Data::ShopProductList& product, std::function<void()> onPurchased = {});

protected:
    bool ResultWithoutChoice() const override { return true; }

private:
    void OnClickedPurchase();

    Text *textTitle = nullptr, *textCost = nullptr;
    Node *objsBasic = nullptr, *objsPremium = nullptr, *objsUpgrade = nullptr;

    const Data::ShopProductList* product = nullptr;
    std::function<void()> onPurchased;
};

}  // namespace Brackmoor::Game

// Offers one item, for gold or for an advert. It pays nothing itself and does not close after a press: both
// are up to the opener's callback. The result of Show is true however the popup is left.
#pragma once

#include <functional>
#include <utility>

#include "game/data/rows/item_rows.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/widgets/cost_group.h"

namespace Brackmoor::Game {

class PurchasePopup : public BasePopup {
public:
    using OnPurchase = std::function<void(const Data::ShopProductList&)>;

    static void Build(Node& root);
    bool IsDestroyClose() const override { return false; }

    void Show(const Data::ShopProductList& product, OnPurchase onPurchase);
    // The reward is an item id and a count. Neither form starts a result.
    void ShowAD(std::pair<int, int> reward, int remainCount, int totalCount, std::function<void()> onClick);
    void ShowAD(std::pair<int, int> reward, std::function<void()> onClick);

protected:
    bool ResultWithoutChoice() const override { return true; }

private:
    void DrawInfo(int itemId, int count, bool forAdvert);
    void OnClickedOffer();

    CostGroup* costGroup = nullptr;
    Image* imageIcon = nullptr;
    UIButton *buttonPurchase = nullptr, *buttonAD = nullptr;
    Text *textBtnADCount = nullptr, *textDes = nullptr, *textCount = nullptr;
    Node *topGold = nullptr, *topPower = nullptr;

    // What the button on show does.
    std::function<void()> onOffer;
};

}  // namespace Brackmoor::Game

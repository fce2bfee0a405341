/*
 * Shows one advert-removal product with its benefits and price, and starts its purchase. Build
 * lays out three illustrations and Show activates the one for the offered product, keeping the row
 * and the callback for a later press. OnClickedPurchase hands the store a completion that works
 * whether or not the popup still exists. Show must come before a press, because the press reads
 * the stored product.
 */
#include "game/ui/store/remove_ads_popup.h"

#include <initializer_list>

#include "game/common/localization/localization_manager.h"
#include "game/startup/event_log_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/store/price_text.h"
#include "game/ui/store/store_popup.h"

namespace Brackmoor::Game {
namespace {

struct Benefit {
    const char *Icon, *Key;
};

// Each benefit is named once, so the illustrations that share it use the same icon and text key.
constexpr Benefit NoBreaks{"icon_check", "RemoveAds_NoBreaks"},
    NoBanners{"icon_check", "RemoveAds_NoBanners"}, NoAdverts{"icon_check", "RemoveAds_NoAdverts"},
    InstantRewards{"icon_gift", "RemoveAds_InstantRewards"}, Faster{"icon_attack_speed", "RemoveAds_Faster"},
    BonusGold{"icon_gold_1", "RemoveAds_BonusGold"};

// The product's picture over the list of what it brings.
Node* AddIllustration(Node& body, std::string name, std::string_view picture,
                      std::initializer_list<Benefit> benefits) {
    Node& root = AddRect(body, std::move(name)).GetNode();
    Kit::Icon(Kit::Showcase(root, 380), "picture", picture).GetRect().Place({0, 0}, {260, 260});
    // The top inset of 392 is the showcase's 380 plus a gap of 12. Four rows, the longest list,
    // need 4 x 88 plus 3 gaps of 6, which is 370.
    Node& list = AddColumn(root, "benefits", 6).GetRect().Stretch({0, 144, 0, 392}).GetNode();
    for (const Benefit& benefit : benefits) {
        Node& row = AddRect(list, "benefit").Place({0, 0}, {780, 88}).GetNode();
        Kit::Icon(row, "icon", benefit.Icon).GetRect().Place(Alignment::Left, {0, 0}, {72, 72});
        Text& text = Kit::Localized(Kit::Body(row, "text", 40), benefit.Key);
        text.GetRect().Stretch({96, 0, 0, 0});
        text.Style.Change([](TextStyle& style) { style.Align = Alignment::Left; });
    }
    return &root;
}

}  // namespace

void RemoveAdsPopup::Build(Node& root) {
    RemoveAdsPopup& popup = root.Add<RemoveAdsPopup>();
    const Kit::Window window = Kit::AddWindow(popup, {920, 1100});
    popup.textTitle = &window.Title;
    Kit::RectOf(StoreNoticePopup::BuildButton(window.Frame)).Place(Alignment::TopLeft, {-18, 38}, {104, 108});

    // The three illustrations are built into the same body as alternatives; Show leaves exactly
    // one of them active.
    popup.objsBasic = AddIllustration(window.Body, "objsBasic", "icon_no_ads", {NoBreaks, NoBanners});
    popup.objsPremium = AddIllustration(window.Body, "objsPremium", "icon_no_ads_premium",
                                        {NoAdverts, InstantRewards, Faster, BonusGold});
    popup.objsUpgrade = AddIllustration(window.Body, "objsUpgrade", "icon_no_ads_upgrade",
                                        {InstantRewards, Faster, BonusGold});

    UIButton& purchase = Kit::TextButton(Kit::ButtonRow(window.Body), "buttonPurchase", Kit::Tone::Green);
    purchase.OnClick.Add([&popup] { popup.OnClickedPurchase(); });
    popup.textCost = purchase.Label;
}

void RemoveAdsPopup::Show(const Data::ShopProductList& offered, std::function<void()> onDone) {
    // Only the address is kept, so the row has to stay valid for as long as the purchase button
    // can be pressed.
    product = &offered;
    onPurchased = std::move(onDone);
    textTitle->SetText(Localize(product->Title));
    textCost->SetText(PriceTextOf(*product));
    // Any id other than the first two falls through to the upgrade picture, so a new product needs
    // its own case here to look different.
    const Node* const shown = product->StringId == "Removeads_1"   ? objsBasic
                              : product->StringId == "Removeads_2" ? objsPremium
                                                                   : objsUpgrade;
    // Setting all three, and not just the chosen one, also clears what an earlier offer left
    // active.
    for (Node* kind : {objsBasic, objsPremium, objsUpgrade}) kind->SetActive(kind == shown);
    StartTasking();
    EventLogManager::SendEventLog_ShopImp("remove_ads", {product->StringId});
}

// The purchase may end after the popup has gone.
void RemoveAdsPopup::OnClickedPurchase() {
    // The completion holds a Handle to the popup, which tests false once the popup is gone, and
    // its own copy of the callback, so it reads no member of a destroyed popup.
    const auto finish = [popup = Handle(*this), onPurchased = onPurchased](bool purchased) {
        // An unsuccessful purchase changes nothing here: the popup is not told to choose, so the
        // player can press again.
        if (!purchased) return;
        // A popup that still exists finishes through Choose, which receives the callback. Without
        // one the callback is called directly, so that a completed purchase still reaches the
        // opener.
        if (popup)
            popup->Choose(true, onPurchased);
        else if (onPurchased)
            onPurchased();
    };
    KorvinPackageManager::Purchase(product->StringId, finish, "remove_ads");
}

}  // namespace Brackmoor::Game

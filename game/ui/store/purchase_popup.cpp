/*
 * Builds and fills the popup that offers one item, with one set of widgets serving both a purchase
 * and an advert. Show and the ShowAD forms store their action in onOffer, and DrawInfo then draws
 * the item and switches on the matching button and resource entry. A press on either button goes
 * through OnClickedOffer, which runs the stored action and then reports the result. Build has to
 * run first, since the other methods use the widget pointers it sets.
 */
#include "game/ui/store/purchase_popup.h"

#include "engine/core/log.h"
#include "game/common/constant.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/top_bar/top_resource_ui.h"

namespace Brackmoor::Game {

void PurchasePopup::Build(Node& root) {
    PurchasePopup& popup = root.Add<PurchasePopup>();
    const Kit::Window window = Kit::AddWindow(popup, {820, 800});
    popup.textDes = &window.Title;
    // Both entries get the same place at the top of the frame, which works because DrawInfo keeps
    // just one of them active.
    const auto addTop = [&](std::string name, Data::ItemKind kind) {
        return &Kit::RectOf(TopResourceUI::Build(window.Frame, std::move(name), kind))
                    .Place(Alignment::Top, {0, 230}, TopResourceUI::Size)
                    .GetNode();
    };
    popup.topGold = addTop("topGold", Data::ItemKind::Gold);
    popup.topPower = addTop("topPower", Data::ItemKind::Stamina);

    Node& stage = Kit::Showcase(window.Body, 460);
    popup.imageIcon = &Kit::Icon(stage, "imageIcon");
    popup.imageIcon->GetRect().Place({0, 0}, {250, 250});
    popup.textCount = &Kit::Label(stage, "textCount", 76);
    popup.textCount->GetRect().Place({130, -110}, {220, 100});

    Node& buttons = Kit::ButtonRow(window.Body);
    popup.buttonPurchase = &Kit::TextButton(buttons, "buttonPurchase", Kit::Tone::Green);
    popup.costGroup = &Kit::Cost(*popup.buttonPurchase, "costGroup");
    popup.buttonAD = &Kit::TextButton(buttons, "buttonAD", Kit::Tone::Blue, "Store_WatchAd");
    Kit::RectOf(*popup.buttonAD).SetWidth(600);
    Kit::AddLeadingIcon(*popup.buttonAD, "icon_advert");
    // The inset of 140 leaves room for the advert count, which is 120 wide and stands 20 in from
    // the right edge.
    popup.buttonAD->Label->GetRect().Stretch({110, 22, 140, 8});
    popup.textBtnADCount = &Kit::Label(Kit::FaceOf(*popup.buttonAD), "textBtnADCount", 38, Theme::Gold);
    popup.textBtnADCount->GetRect().Place(Alignment::Right, {-20, 7}, {120, 70});
    // One handler is enough for the two buttons: onOffer already holds the action that belongs to
    // the offer being shown.
    for (UIButton* button : {popup.buttonPurchase, popup.buttonAD})
        button->OnClick.Add([&popup] { popup.OnClickedOffer(); });
}

void PurchasePopup::Show(const Data::ShopProductList& product, OnPurchase onPurchase) {
    // The product is captured by reference, so the row must outlive the offer, up to the last
    // press. An empty onPurchase is allowed and makes the press do no more than set the result.
    onOffer = [&product, onPurchase] {
        if (onPurchase) onPurchase(product);
    };
    const std::vector<Data::DBItem> rewards =
        Util::GetRequireItems(product.RewardItemId, product.RewardItemValue);
    // Only the first reward is shown. A product without any falls back to a default item, so the
    // popup still opens.
    const Data::DBItem reward = rewards.empty() ? Data::DBItem() : rewards.front();
    DrawInfo(reward.Id, reward.Count, false);
    costGroup->DrawCostIcon(Data::ResourceManager::Instance().GetItemSprite(product.CostItemId));
    costGroup->DrawCost(product.CostItemValue);
    StartTasking();
}

void PurchasePopup::ShowAD(std::pair<int, int> reward, std::function<void()> onClick) {
    onOffer = std::move(onClick);
    DrawInfo(reward.first, reward.second, true);
    textBtnADCount->GetNode().SetActive(false);
}

void PurchasePopup::ShowAD(std::pair<int, int> reward, int remainCount, int totalCount,
                           std::function<void()> onClick) {
    // The shorter form hides the count, so it has to run before the count is switched on again
    // below.
    ShowAD(reward, std::move(onClick));
    textBtnADCount->GetNode().SetActive(true);
    textBtnADCount->SetText(Format(Constant::STR_SLUSH2, remainCount, totalCount));
    // With none remaining the button is both disabled and grey. The popup can be shown again
    // later, so both states are set each time and not just when the limit is reached.
    buttonAD->SetInteractable(remainCount > 0);
    buttonAD->SetGrayScale(remainCount <= 0);
}

void PurchasePopup::DrawInfo(int itemId, int count, bool forAdvert) {
    const Data::Item* const item = Data::TableDataManager::Instance().GetItem(itemId);
    // A missing row is logged but does not stop the drawing: the title goes blank and the rest of
    // the popup is still set up.
    if (!item) Log::ErrorOnce(Format("There is no Item row {0}", itemId));
    textDes->SetText(item ? Localize(item->NameId) : "");
    imageIcon->Sprite = Data::ResourceManager::Instance().GetItemSprite(itemId);
    // A count of 1 is left out, so a single item shows just its picture, while 5 is written beside
    // it.
    textCount->SetText(count > 1 ? Format(Constant::STR_COUNT, count) : "");

    buttonAD->GetNode().SetActive(forAdvert);
    topPower->SetActive(forAdvert);
    buttonPurchase->GetNode().SetActive(!forAdvert);
    topGold->SetActive(!forAdvert);
}

void PurchasePopup::OnClickedOffer() {
    // The action is copied before it runs. It may open this popup again and so replace onOffer,
    // which would otherwise destroy the function while it is executing.
    if (const auto action = onOffer) action();
    SetTaskResult(true);
}

}  // namespace Brackmoor::Game

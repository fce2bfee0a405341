/*
 * Builds and fills the store's tiles: the gold slot and the wide pack. Both share a base that
 * makes the card pressable, draws the price and passes the product to OnClickedEvent. A slot gets
 * its row through Set, whereas a pack looks up its own by ProductId in InitProduct, so a pack can
 * be redrawn without being given anything. Until one of these has run, Product is null and a press
 * does nothing.
 */
#include "game/ui/store/store_ui.h"

#include "engine/core/log.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/assets/resource_manager.h"
#include "game/data/tables/table_data_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/store/price_text.h"
#include "game/ui/store/store_popup.h"

namespace Brackmoor::Game {
namespace {

const Sprite* PictureOf(const Data::ShopProductList& product) {
    return FindSprite(product.ImageId);
}

void BuildContentChip(Node& root) {
    RectTransform::Of(root).Place({0, 0}, {104, 108});
    // InitProduct finds the picture and the number by the names "Icon" and "Value", so the names
    // here and there must match.
    UISlot& chip = root.Add<UISlot>();
    Kit::Panel(root, "well", Kit::Surface::Inset).BorderScale = 0.7f;
    (chip.Images["Icon"] = &Kit::Icon(root, "Icon"))->GetRect().Stretch({12, 14, 12, 10});
    (chip.Texts["Value"] = &Kit::Label(root, "Value", 32))->GetRect().StretchAcross(Alignment::Bottom, 0, 44);
}

}  // namespace

RectTransform& StoreUIBase::BuildCard(Vec2 size) {
    Node& root = RectTransform::Of(GetNode()).Place({0, 0}, size).GetNode();
    Kit::Panel(root, "tile", Kit::Surface::Card);
    // The handler captures this, and the button sits on the component's own node, so one press
    // area covers the whole card.
    Kit::MakeButton(root).OnClick.Add([this] { OnClicked(); });
    Image& plate = AddImage(root, "price", RequireSprite("button_green"));
    textCost = &Kit::Label(plate.GetNode(), "textCost", 42);
    textCost->GetRect().Stretch({16, 18, 16, 6});
    // The plate is returned unplaced because the two kinds of tile put their price in different
    // spots.
    return plate.GetRect();
}

void StoreUIBase::DrawPrice() {
    if (Product) textCost->SetText(PriceTextOf(*Product));
}

void StoreUIBase::OnClicked() {
    // Gold slots never set objLock, so a null pointer counts as unlocked.
    const bool isLocked = objLock && objLock->ActiveSelf();
    // A press is dropped when the tile is locked, has no product or has no handler. Each check
    // matters, since calling an empty std::function throws.
    if (!isLocked && Product && OnClickedEvent) OnClickedEvent(*Product);
}

void StoreSlotUI::Build(Node& root) {
    StoreSlotUI& slot = root.Add<StoreSlotUI>();
    slot.BuildCard(Size).StretchAcross(Alignment::Bottom, 28, 92, 22);
    slot.image = &Kit::FittedImage(root, "image", {0, 76}, {150, 150});
    slot.textCount = &Kit::Label(root, "textCount", 52, Theme::Gold);
    slot.textCount->GetRect().Place({0, -16}, {250, 66});
}

void StoreSlotUI::Set(const Data::ShopProductList& product) {
    Product = &product;
    // Slots come from one template, so the node is renamed to tell the products apart.
    GetNode().Name = product.StringId;
    DrawPrice();
    const std::vector<Data::DBItem> rewards =
        Util::GetRequireItems(product.RewardItemId, product.RewardItemValue);
    if (rewards.empty()) return Log::ErrorOnce("The product " + product.StringId + " has no reward");
    const Sprite* const picture = PictureOf(product);
    // The product's own picture wins; without one the first reward's item picture stands in.
    image->SetSprite(picture ? picture : Data::ResourceManager::Instance().GetItemSprite(rewards[0].Id));
    textCount->SetText(std::to_string(rewards[0].Count));
}

StorePackUI& StorePackUI::Build(Node& parent, std::string productId) {
    // The id is passed as a copy here because it is still needed for ProductId, into which it is
    // moved two lines on.
    Node& root = parent.AddChild(productId);
    StorePackUI& pack = root.Add<StorePackUI>();
    pack.ProductId = std::move(productId);
    pack.BuildCard({900, 236}).Place(Alignment::BottomRight, {-24, 38}, {214, 100});
    pack.imageProduct = &Kit::Icon(root, "imageProduct");
    pack.imageProduct->GetRect().Place(Alignment::Left, {22, 6}, {176, 176});
    pack.textName = &Kit::Label(root, "textName", 46, Theme::Gold);
    // The left inset of 212 clears the picture, which ends at 22 + 176 = 198, and the right one of
    // 256 clears the price plate, which takes 24 + 214 = 238.
    pack.textName->GetRect().Stretch({212, 150, 256, 20});
    pack.textName->Style.Change([](TextStyle& style) { style.Align = Alignment::Left; });

    LinearLayout& contents = AddRow(root, "contents", 4);
    // The insets leave 448 by 116 of the 900 by 236 card. Four chips of 104 with 3 gaps of 4 need
    // 428 and fit; a fifth would not.
    contents.GetRect().Stretch({208, 30, 244, 90});
    contents.Align = Alignment::Left;
    pack.contents = {contents.GetNode(), {"content", BuildContentChip}};

    Image& veil = Kit::Panel(root, "objLock", Kit::Surface::Shade);
    veil.Color = Colors::White.WithAlpha(0.3f);
    // The lock is read back from this node's active state by OnClicked, so showing the veil and
    // refusing the press cannot disagree.
    pack.objLock = &veil.GetNode();
    Node& notice = Kit::Panel(*pack.objLock, "notice", Kit::Surface::Dark)
                       .GetRect()
                       .Place(Alignment::BottomRight, {-16, 26}, {236, 192})
                       .GetNode();
    Kit::Icon(notice, "icon", "icon_lock").GetRect().Place(Alignment::Top, {0, 14}, {72, 72});
    pack.textLock = &Kit::Label(notice, "textLock", 28);
    pack.textLock->GetRect().Stretch({14, 24, 14, 56});
    // A pack starts open; StorePopup::Show locks the packages by progress, and the advert-removal
    // packs are left as they are here.
    pack.Lock(false);
    return pack;
}

void StorePackUI::InitProduct() {
    Product = Data::TableDataManager::Instance().GetShopProductList(ProductId);
    if (!Product) {
        // Product is already null at this point, so the pack is hidden and also refuses a press.
        Hide();
        return Log::ErrorOnce("There is no ShopProductList row " + ProductId);
    }
    textName->SetText(Localize(Product->Title));
    textLock->SetText(Localize("Store_Locked", StorePopup::ClearsForPackages));
    imageProduct->Sprite = PictureOf(*Product);
    DrawPrice();
    // The chips are reused: all are hidden first, then one is taken per reward, so a shorter list
    // leaves no old chips on show.
    contents.HideAll();
    for (const Data::DBItem& item : Util::GetRequireItems(Product->RewardItemId, Product->RewardItemValue)) {
        UISlot& chip = contents.Take();
        chip.GetImage("Icon")->Sprite = Data::ResourceManager::Instance().GetItemSprite(item.Id);
        // The text is set even for a single item, since a reused chip may still carry an earlier
        // number.
        chip.SetText("Value", item.Count > 1 ? std::to_string(item.Count) : "");
    }
}

std::string ShopManager::GetShopPlacement(const Data::ShopProductList& product) {
    return std::string(EnumName(product.ShopType));
}

}  // namespace Brackmoor::Game

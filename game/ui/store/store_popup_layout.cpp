
/*
 * Lays out the store page and the notice window. The page is a scrolling list of shelves for gold,
 * advert removal and packages, and the pointers to their tiles are stored in the StorePopup, whose
 * Show fills them. Gold slots are made on demand from a template, while packs are built here once
 * for fixed product ids.
 */
#include "game/ui/kit/kit.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/store/store_popup.h"
#include "game/ui/top_bar/top_resource_ui.h"

namespace Brackmoor::Game {
namespace {

// Three gold slots of 288 with two gaps of 18 come to exactly 900, which is also the width of a
// pack card. Changing one of these numbers means changing the others.
constexpr float ShelfWidth = 900, Gap = 18;

// A column that is as high as its heading and its products.
Node& AddShelf(Node& list, std::string name, std::string key) {
    LinearLayout& shelf = AddColumn(list, std::move(name), Gap);
    shelf.GetRect().Place({0, 0}, {ShelfWidth, 0});
    // The height is given as 0 above because the fit supplies it, so a shelf shrinks or grows with
    // the tiles that are shown.
    shelf.FitHeight = true;
    Kit::Localized(Kit::Label(shelf.GetNode(), "textHeading", 48), std::move(key))
        .GetRect()
        .Place({0, 0}, {ShelfWidth, 64});
    return shelf.GetNode();
}

}  // namespace

void StorePopup::Build(Node& root) {
    StorePopup& popup = root.Add<StorePopup>();
    const Kit::Window window = Kit::AddPage(popup, "Store_Title");
    TopResourceUI::BuildBar(*window.Frame.Parent(), "topBar");
    Kit::RectOf(StoreNoticePopup::BuildButton(window.Frame)).Place(Alignment::TopLeft, {-18, 38}, {104, 108});

    Node& list = Kit::ScrollingWell(window.Body, 26);
    GridLayout& gold =
        AddGrid(AddShelf(list, "goldShop", "Item_Name_1"), "goldSlots", StoreSlotUI::Size, {Gap, Gap}, 3);
    gold.GetRect().Place({0, 0}, {ShelfWidth, 0});
    gold.FitHeight = true;
    // Only the template is registered here. StorePopup::Show takes as many slots as the gold table
    // has rows.
    popup.goldSlots = {gold.GetNode(), {"goldSlot", StoreSlotUI::Build}};

    // Binding at build time is enough for packs, since they are never rebuilt and the handler
    // receives the product current at the press.
    const auto addPack = [&popup](Node& shelf, const char* productId) {
        StorePackUI& pack = StorePackUI::Build(shelf, productId);
        popup.Bind(pack);
        return &pack;
    };
    Node& removeAds = *(popup.objShopRemoveAds = &AddShelf(list, "objShopRemoveAds", "Store_RemoveAds"));
    // The order matters: DrawRemoveAdsShop treats the last entry as the upgrade and the others as
    // first purchases.
    popup.packsRemoveAds = {addPack(removeAds, "Removeads_1"), addPack(removeAds, "Removeads_2"),
                            addPack(removeAds, "Removeads_3")};
    Node& packages = AddShelf(list, "packages", "Store_Packages");
    popup.slotsPackage = {addPack(packages, "Package_1"), addPack(packages, "Package_2"),
                          addPack(packages, "Package_3")};
}

void StoreNoticePopup::Build(Node& root) {
    const Kit::Window window = Kit::AddWindow(root.Add<StoreNoticePopup>(), {920, 860}, "Store_Notice_Title");
    Text& notice = Kit::Localized(Kit::Body(window.Body, "textNotice", 40), "Store_Notice");
    notice.Style.Change([](TextStyle& style) { style.Align = Alignment::TopLeft; });
    // The notice's length depends on the language, so its height follows the text.
    notice.FitHeight = true;
    Kit::FitToBody(window);
}

// Placement is left to the caller; the store page and the window for removing adverts both use
// this button.
UIButton& StoreNoticePopup::BuildButton(Node& parent) {
    UIButton& button = Kit::IconButton(parent, "buttonNotice", Kit::Tone::Blue, "icon_question");
    button.OnClick.Add([] { PopupManager::Instance().OpenPopup<StoreNoticePopup>(); });
    return button;
}

}  // namespace Brackmoor::Game

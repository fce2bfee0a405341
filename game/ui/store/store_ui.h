// The store's two kinds of product tile.
#pragma once

#include <functional>
#include <string>

#include "game/data/rows/item_rows.h"
#include "game/ui/kit/copies.h"
#include "game/ui/widgets/ui_button.h"
#include "game/ui/widgets/ui_slot.h"

namespace Brackmoor::Game {

class StoreUIBase : public Component {
public:
    std::function<void(const Data::ShopProductList&)> OnClickedEvent;
    // Null for a pack whose row is missing.
    const Data::ShopProductList* Product = nullptr;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

protected:
    // Makes the node a card that is pressed as a whole, and answers the plate that carries its price.
    RectTransform& BuildCard(Vec2 size);
    void DrawPrice();

    Node* objLock = nullptr;

private:
    void OnClicked();

    Text* textCost = nullptr;
};

// An amount of gold.
class StoreSlotUI : public StoreUIBase {
public:
    static constexpr Vec2 Size{288, 340};

    // The root of a template.
    static void Build(Node& root);

    void Set(const Data::ShopProductList& product);

private:
    UIImage* image = nullptr;
    Text* textCount = nullptr;
};

// A fixed offer, as wide as the store, with its name and its contents.
class StorePackUI : public StoreUIBase {
public:
    // The node is named after the product.
    static StorePackUI& Build(Node& parent, std::string productId);

    std::string ProductId;

    void InitProduct();
    void Lock(bool locked) { objLock->SetActive(locked); }

private:
    Text *textName = nullptr, *textLock = nullptr;
    Image* imageProduct = nullptr;
    Copies<UISlot> contents;
};

namespace ShopManager {
std::string GetShopPlacement(const Data::ShopProductList& product);
}

}  // namespace Brackmoor::Game

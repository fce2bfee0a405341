/*
 * Builds an item's tile, with or without a count, and sets its icon and number. Build extends
 * BuildIconOnly, so both kinds share the icon and the press.
 */
#include "game/ui/cards/ui_item.h"

#include "game/data/assets/resource_manager.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

void UIItem::BuildIconOnly(Node& root) {
    UIItem& item = root.Add<UIItem>();
    RectTransform::Of(root).Place({0, 0}, Size);
    Kit::Panel(root, "tile", Kit::Surface::Card);
    item.imageItem = &Kit::Icon(root, "imageItem");
    item.imageItem->GetRect().SetAnchors({0.14f, 0.2f}, {0.86f, 0.88f});
    // The event is raised with the item itself, so one handler can serve many tiles.
    Kit::MakeButton(root).OnClick.Add([&item] { item.OnClickedEvent.Raise(item); });
}

UIItem& UIItem::Build(Node& parent, std::string name) {
    Node& root = parent.AddChild(std::move(name));
    BuildIconOnly(root);
    UIItem& item = *root.Get<UIItem>();
    item.textCount = &Kit::Label(root, "textCount", 48);
    item.textCount->GetRect().SetAnchors({0.06f, 0.04f}, {0.94f, 0.38f});
    return item;
}

void UIItem::SetItem(int itemId, int value) {
    imageItem->Sprite = Data::ResourceManager::Instance().GetItemSprite(itemId);
    DrawCount(value);
}

void UIItem::DrawCount(int count) {
    // A tile from BuildIconOnly has no count text, so SetItem works there too and just sets the
    // icon.
    if (textCount) textCount->SetText(std::to_string(count));
}

}  // namespace Brackmoor::Game

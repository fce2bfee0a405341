// The bar of battle items, its slots, and the note about the item that waits for a target.
#include "engine/animation/easing.h"
#include "game/battle/items/game_item_manager.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

// Fills the pointers that Awake and the drawing methods use without a check, so each part has to
// exist before the slot wakes.
void GameItemSlot::Build(Node& root) {
    GameItemSlot& slot = root.Add<GameItemSlot>();
    RectTransform::Of(root).Place({0, 0}, {124, 128});
    slot.uiButton = &Kit::MakeButton(root);
    // Long enough that a slow click of the mouse still uses the item.
    slot.uiButton->HoldDuration = 0.45f;

    // The negative margin lets the glow reach past the slot: 44 on each side makes 212 by 216 out
    // of 124 by 128.
    slot.objectActive =
        &Kit::Icon(root, "objectActive", "glow_round").GetRect().Stretch(Edges::All(-44)).GetNode();
    slot.objectActive->Get<Image>()->Color = Theme::Gold.WithAlpha(0.8f);
    Kit::Panel(root, "plate", Kit::Surface::Card);
    slot.image = &Kit::Icon(root, "image");
    slot.image->GetRect().Stretch({16, 24, 16, 12});
    slot.objectInActive = &Kit::Panel(root, "objectInActive", Kit::Surface::Shade).GetNode();

    // The count and the plus share one corner. DrawCount shows the plus at a count of zero, in the
    // place of the number.
    slot.textCount = &Kit::Label(root, "textCount", 40);
    slot.textCount->GetRect().Place(Alignment::BottomRight, {4, -4}, {56, 52});
    slot.objectPlus = &Kit::Panel(root, "objectPlus", Kit::Surface::White)
                           .GetRect()
                           .Place(Alignment::BottomRight, {4, -4}, {52, 52})
                           .GetNode();
    slot.objectPlus->Get<Image>()->Color = Color::Hex(0x3f9a3a);
    Kit::Icon(*slot.objectPlus, "icon", "icon_plus").GetRect().Stretch(Edges::All(4));

    slot.objectCancel =
        &Kit::Icon(root, "objectCancel", "icon_close").GetRect().Stretch(Edges::All(22)).GetNode();
    // Reaches 4 past the slot on each side, 132 by 136, so that it covers the whole plate beneath.
    slot.objectLock =
        &Kit::Panel(root, "objectLock", Kit::Surface::Dark).GetRect().Stretch(Edges::All(-4)).GetNode();
    Kit::Icon(*slot.objectLock, "icon", "icon_lock").GetRect().Stretch({34, 40, 34, 28});
    slot.particle = &Kit::Sparks(root, "particle", 110);
}

// The bar sits on the shop's panel while the player places, and slides down into the freed room for the
// battle.
GameItemPanelView& GameItemPanelView::Build(Node& parent, Node& topLayer) {
    RectTransform& bar =
        AddRow(parent, "itemBar", 22).GetRect().Place(Alignment::Bottom, {0, 534}, {600, 128});
    GameItemPanelView& view = bar.GetNode().Add<GameItemPanelView>();
    // Only the recipe for a slot is given here. The view's Awake takes one copy for each item row.
    view.slots = {bar.GetNode(), {"item", GameItemSlot::Build}};

    view.animator = &bar.GetNode().Add<Animator>();
    // Each pose blends from where the bar is at that moment, not from a fixed start, so turning
    // back halfway makes no jump, and an eased value of 1 lands exactly on y. The bar's starting
    // place, 534, is also the "left" one. The captured reference is to the component itself and
    // outlives this call, while y has to be copied because it ends with its pass of the loop.
    for (const auto& [state, y] : {std::pair{"left", 534.0f}, {"right", 330.0f}}) {
        view.animator->AddClip(state, {.Length = 0.3f, .Pose = [&bar, y](float t) {
                                           bar.SetAnchoredPosition({0, Lerp(bar.AnchoredPosition().y, y,
                                                                            Eased(Ease::OutQuad, t))});
                                       }});
    }

    view.toolTip = &ToolTipPanel::Build(topLayer, "toolTip");
    view.imageNewItem = &Kit::Icon(topLayer, "imageNewItem");
    view.imageNewItem->GetNode().SetActive(false);
    return view;
}

// Has to run before Init, which goes through Select and uses objectUseItem without a check. The
// list holds plain pointers, so its nodes must live as long as the manager uses them.
void GameItemManager::BuildUseInfo(Node& parent, std::vector<Node*> hiddenMeanwhile) {
    objectClose = std::move(hiddenMeanwhile);
    objectUseItem = &Kit::Panel(parent, "objectUseItem", Kit::Surface::Cream)
                         .GetRect()
                         .StretchAcross(Alignment::Bottom, Theme::BannerStrip, 290, 24)
                         .GetNode();
    imageUseItem = &Kit::Icon(*objectUseItem, "imageUseItem");
    imageUseItem->GetRect().Place(Alignment::Left, {44, 8}, {180, 180});
    textNameUseItem = &Kit::Label(*objectUseItem, "textNameUseItem", 50, Theme::Gold);
    // Both texts start at 250, clear of the icon, which ends at 44 + 180 = 224.
    textNameUseItem->GetRect().Stretch({250, 190, 40, 24});
    textDesUseItem = &Kit::Body(*objectUseItem, "textDesUseItem", 38);
    textDesUseItem->GetRect().Stretch({250, 40, 40, 100});
    objectUseItem->SetActive(false);
}

}  // namespace Brackmoor::Game

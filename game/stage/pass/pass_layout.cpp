/*
 * Builds the nodes of the pass popup and of one row in its list, and stores pointers to the parts
 * that are changed later. PassPopup::Build makes the window and gives UIPass::Build to the scroll
 * view as the way to make a row; a row in turn builds its free and premium cards through
 * Track::Build. Both column titles and both cards use TrackOffset, which keeps them in line.
 * Contents and click handlers are not set here.
 */
#include "game/stage/pass/pass_popup.h"
#include "game/stage/pass/ui_pass.h"
#include "game/ui/cards/ui_item.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

// From the middle of the list to that of each track.
constexpr float TrackOffset = 250;

}  // namespace

// Makes one reward card centred `x` from the row's middle. The returned Track is a plain set of
// pointers into the node tree, so copying it is cheap and copies no nodes.
UIPass::Track UIPass::Track::Build(Node& row, std::string name, float x) {
    Node& card =
        Kit::Panel(row, std::move(name), Kit::Surface::Card).GetRect().Place({x, 0}, {260, 190}).GetNode();
    Track track{.Item = &UIItem::Build(card, "item"), .Button = &Kit::MakeButton(card)};
    Kit::RectOf(*track.Item).Place({0, 6}, {160, 160});
    // The item is a button too, and would keep the tap from the card.
    track.Item->GetNode().GetOrAdd<CanvasGroup>().BlocksRaycasts = false;
    track.Ready = &Kit::AddRedDot(*track.Button, "ready");
    // A shade with a check mark, kept as one node so that both are switched together.
    track.Rewarded = &Kit::Panel(card, "rewarded", Kit::Surface::Shade).GetNode();
    Kit::Icon(*track.Rewarded, "icon", "icon_check").GetRect().Place({0, 0}, {110, 110});
    return track;
}

void UIPass::Build(Node& root) {
    RectTransform::Of(root).Stretch();
    UIPass& step = root.Add<UIPass>();
    step.setReawrd =
        &Kit::Panel(root, "SetReawrd", Kit::Surface::White).GetRect().Stretch(Edges::All(6)).GetNode();
    step.setReawrd->Get<Image>()->Color = Theme::Gold.WithAlpha(0.55f);
    // As tall as the row itself, so the strips of neighbouring rows join into one unbroken road.
    AddFill(root, "road", Theme::FaintInk).GetRect().Place({0, 0}, {18, Height});
    step.textNumber = &Kit::Label(
        Kit::Panel(root, "badge", Kit::Surface::Dark).GetRect().Place({0, 0}, {124, 108}).GetNode(),
        "textNumber", 52);
    step.textNumber->GetRect().Stretch({10, 18, 10, 6});

    // The cards are 260 wide, so this one spans -380 to -120 and the other 120 to 380. The badge
    // reaches 62 to either side, which leaves 58 free between it and each card.
    step.normal = Track::Build(root, "buttonNormal", -TrackOffset);
    step.premium = Track::Build(root, "buttonPremium", TrackOffset);
    // Hangs on the premium card's button, so that track has to be built first.
    step.premiumLock = &Kit::Icon(step.premium.Button->GetNode(), "premiumLock", "icon_lock")
                            .GetRect()
                            .Place(Alignment::TopLeft, {-14, 10}, {72, 72})
                            .GetNode();
    step.objectClose = &AddFill(root, "objectClose", Color::Hex(0xd9b77e, 0.5f)).GetNode();
}

void PassPopup::Build(Node& root) {
    PassPopup& popup = root.Add<PassPopup>();
    const Kit::Window window = Kit::AddWindow(popup, {980, 1800}, "Pass_Title");
    popup.textClearStageCount = &Kit::Body(window.Body, "textClearStageCount", 46);
    popup.textClearStageCount->GetRect().StretchAcross(Alignment::Top, 0, 70);
    Kit::Localized(Kit::Label(window.Body, "textFree", 46), "Pass_Free")
        .GetRect()
        .Place(Alignment::Top, {-TrackOffset, -84}, {340, 70});
    Kit::Localized(Kit::Label(window.Body, "textPremium", 46, Theme::Gold), "Pass_Premium")
        .GetRect()
        .Place(Alignment::Top, {TrackOffset, -84}, {340, 70});

    // Gets no place of its own here: PassPopup::ShowPremiumOffer stretches it, since its size
    // depends on whether the premium button is shown.
    popup.well = &Kit::Panel(window.Body, "well", Kit::Surface::Inset).GetRect();
    ScrollRect& list = AddScrollRect(popup.well->GetNode(), "list");
    list.GetRect().Stretch(Edges::All(10));
    popup.reusableScrollView = &list.GetNode().Add<UIPassScrollView>();
    // Must equal the height the rows are built for, or the road strips would gap or overlap.
    popup.reusableScrollView->ItemHeight = UIPass::Height;
    popup.reusableScrollView->InitScroll(list, {"step", UIPass::Build});

    // PassPopup::Awake adds the click handler, and ShowPremiumOffer hides the button once the
    // premium pass is held.
    popup.buttonPremium = &Kit::TextButton(Kit::ButtonRow(window.Body), "buttonTakePremium", Kit::Tone::Gold,
                                           "Pass_Take_Premium");
    Kit::RectOf(*popup.buttonPremium).SetWidth(640);
    Kit::AddLeadingIcon(*popup.buttonPremium, "icon_crown");
}

}  // namespace Brackmoor::Game


/*
 * Builds the node trees of the cards and stores the parts that the card's other methods fill in
 * later. BuildCard makes what both kinds share, and BuildHero adds the strip of marks. The marks
 * lie on top of one another in that strip, since SetButtons activates at most one of them. They
 * take no presses of their own: one button on the root covers the card.
 */
#include "game/ui/cards/ui_character.h"
#include "game/ui/cards/unit_art.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

constexpr float MarkHeight = 76;
// Between a name and the card's sides, as wide as the picture's: a long name is drawn smaller rather than
// touch the card's frame.
constexpr float NameMargin = 14;

// It looks like a button, but the card takes the press.
Text& AddPlate(Node& strip, std::string name, std::string_view sprite, std::string_view icon = {}) {
    Node& plate = AddImage(strip, std::move(name), RequireSprite(sprite)).GetNode();
    plate.Get<Image>()->BorderScale = 0.75f;
    Text& label = Kit::Label(plate, "label", 36);
    // With an icon the text starts at 66, just where the icon ends: 12 + 54.
    label.GetRect().Stretch({icon.empty() ? 16.0f : 66.0f, 14, 14, 4});
    if (!icon.empty()) Kit::Icon(plate, "icon", icon).GetRect().Place(Alignment::Left, {12, 4}, {54, 54});
    return label;
}

// AddPlate returns the label, and this finds the plate again. It relies on the label being a
// direct child of the plate.
Node* PlateOf(const Text& label) {
    return label.GetNode().Parent();
}

}  // namespace

UICharacter& UICharacter::BuildCard(Node& root, Vec2 size) {
    UICharacter& card = root.Add<UICharacter>();
    RectTransform::Of(root).Place({0, 0}, size);
    Kit::Panel(root, "tile", Kit::Surface::Card);

    // The picture is sized from the card's width. A plain card gives 256 - 36 = 220, so a picture
    // of 220 by 208; a hero's gives 256 by 244.
    const float side = size.x - 36;
    card.imageBack = &Kit::Panel(root, "imageBack", Kit::Surface::White);
    Node& picture = card.imageBack->GetRect().Place(Alignment::Top, {0, -18}, {side, side - 12}).GetNode();
    card.imageCharacter = &Kit::Icon(picture, "imageCharacter");
    // The animation is given the image by reference, so imageCharacter has to exist first.
    card.uiAnimation = &picture.Add<UIAnimation>(*card.imageCharacter, false);
    AddIdleLoop(picture, [&card](int frame) { card.uiAnimation->ChangeSprite(frame); });
    card.grayScaleUI = &root.Add<GrayScaleUI>();
    card.grayScaleUI->SpriteImages = {card.imageCharacter};

    card.textName = &Kit::Body(root, "textName", 34);
    // The name begins where the picture ends: on a plain card 18 + 208 = 226, which is side + 6.
    card.textName->GetRect().StretchAcross(Alignment::Top, -side - 6, 52, NameMargin);
    Node& badge = Kit::Panel(picture, "level", Kit::Surface::Shade)
                      .GetRect()
                      .Place(Alignment::TopLeft, {8, -8}, {52, 52})
                      .GetNode();
    card.textLevel = &Kit::Label(badge, "textLevel", 32);
    card.objectLock = &Kit::Icon(picture, "objectLock", "icon_lock")
                           .GetRect()
                           .Place(Alignment::TopRight, {-4, -6}, {56, 56})
                           .GetNode();
    // Hidden until SetLock decides.
    card.objectLock->SetActive(false);

    UIButton& button = Kit::MakeButton(root);
    button.OnClick.Add([&card] { card.OnClicked(); });
    card.objectReddot = &Kit::AddRedDot(button, "objectReddot");
    return card;
}

void UICharacter::BuildPlain(Node& root) {
    BuildCard(root, PlainSize);
}

void UICharacter::BuildHero(Node& root) {
    UICharacter& card = BuildCard(root, HeroSize);
    // The strip takes the lowest 24 + 76 = 100 of the card's 416, so its top is 316 down. The name
    // ends at 262 + 52 = 314, just above it; a taller mark or name would make them overlap.
    card.BuildMarks(AddRect(root, "marks").StretchAcross(Alignment::Bottom, 24, MarkHeight, 18).GetNode());
}

void UICharacter::BuildMarks(Node& strip) {
    // Setting this is what makes Refresh treat the card as a hero's. SetButtons goes through the
    // strip's direct children, so a mark must be one of them, and anything else put here would be
    // hidden.
    marks = &strip;
    buttonGet = PlateOf(Kit::Localized(AddPlate(strip, "buttonGet", "button_green"), "Hero_Get"));
    Kit::AddPulse(*buttonGet, 0.04f);
    buttonOwn =
        PlateOf(Kit::Localized(AddPlate(strip, "buttonOwn", "panel_inset", "icon_check"), "Hero_Owned"));
    buttonPass =
        PlateOf(Kit::Localized(AddPlate(strip, "buttonPass", "button_purple", "icon_pass"), "Hero_Pass"));

    // The labels kept from here on are those whose text depends on the offer; the marks above have
    // a fixed, localized text.
    textBtnCash = &AddPlate(strip, "buttonBuyCash", "button_blue");
    buttonBuyCash = PlateOf(*textBtnCash);
    textBtnGold = &AddPlate(strip, "buttonBuyGold", "button_gold", "icon_gold");
    buttonBuyGold = PlateOf(*textBtnGold);
    objectReddotBuyGold = &Kit::Icon(*buttonBuyGold, "objectReddotBuyGold", "icon_red_dot")
                               .GetRect()
                               .Place(Alignment::TopRight, {10, 12}, {40, 40})
                               .GetNode();

    buttonStageClear = &ProgressMark::Build(strip, "buttonStageClear", "icon_flag", MarkHeight);
    buttonWinStreak = &ProgressMark::Build(strip, "buttonWinStreak", "icon_streak", MarkHeight);
    textBtnAds = &AddPlate(strip, "buttonAds", "panel_inset", "icon_advert");
    buttonAds = PlateOf(*textBtnAds);

    textBtnTime = &AddPlate(strip, "buttonTime", "button_purple", "icon_clock");
    buttonTime = PlateOf(*textBtnTime);
    // The clock that AddPlate made is found by the name it gave it, so the two names must stay the
    // same.
    buttonTimeActive = buttonTime->Find("icon");
    imageBtnTime = &Kit::Icon(*buttonTime, "buttonTimeLock");
    // The same node as imageBtnTime: the image takes the linked hero's face, and the node is
    // switched on and off in turn with the clock.
    buttonTimeLock = &imageBtnTime->GetRect().Place(Alignment::Left, {-8, 2}, Vec2(MarkHeight)).GetNode();
}

}  // namespace Brackmoor::Game

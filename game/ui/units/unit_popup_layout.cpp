
/*
 * Builds the node tree of the unit screen and stores the parts that the drawing code fills or
 * switches. The window holds the picture, description and stats, and below it an area holds the
 * ways to get a hero. BuildOffers fills that area with two progress plates, a claim button and a
 * gold button, then calls BuildTimeLock for the timed plate. The helpers return the innermost
 * part, and the callers reach its plate or cover through Parent().
 */
#include "game/ui/kit/kit.h"
#include "game/ui/units/unit_popup.h"

namespace Brackmoor::Game {
namespace {

constexpr Vec2 OfferButtonSize{640, 136};

// The plate under the window, and its heading.
Text& AddOfferPlate(Node& area, std::string name, std::string heading) {
    // The label is a direct child of the plate, which callers rely on when they take its parent as
    // the plate.
    Text& text =
        Kit::Label(Kit::Panel(area, std::move(name), Kit::Surface::Dark).GetNode(), std::move(heading), 44);
    text.GetRect().StretchAcross(Alignment::Top, -32, 70, 40);
    return text;
}

UIButton& AddOfferButton(Node& parent, std::string name, Kit::Tone tone, std::string key = {}) {
    UIButton& button = Kit::TextButton(parent, std::move(name), tone, std::move(key));
    Kit::RectOf(button).Place(Alignment::Bottom, {0, 40}, OfferButtonSize);
    return button;
}

ProgressMark& AddProgressPanel(Node& area, std::string panel, std::string name, std::string key,
                               std::string_view icon) {
    Node& plate =
        *Kit::Localized(AddOfferPlate(area, std::move(panel), "textGoal"), std::move(key)).GetNode().Parent();
    ProgressMark& mark = ProgressMark::Build(plate, std::move(name), icon, 100);
    // The mark is a direct child of the plate too, so BuildOffers can get the panel from it.
    Kit::RectOf(mark).Place(Alignment::Bottom, {0, 58}, {660, 100});
    return mark;
}

// Another face for a button, laid over its own.
Text& AddCover(UIButton& button, std::string name, std::string_view sprite, std::string label,
               float leftMargin) {
    Text& text = Kit::Label(AddImage(Kit::FaceOf(button), std::move(name), RequireSprite(sprite)).GetNode(),
                            std::move(label), 44);
    text.GetRect().Stretch({leftMargin, 22, 22, 8});
    return text;
}

}  // namespace

void UnitPopup::Build(Node& root) {
    UnitPopup& popup = root.Add<UnitPopup>();
    const Kit::Window window = Kit::AddWindow(popup, {920, 1130});
    Node& content = *window.Frame.Parent();
    // Raised by 130 to make room for the offers. The window's lower edge is then at 130 - 1130 / 2
    // = -435 and the top of the offers at -605 + 296 / 2 = -457, which leaves a gap of 22.
    RectTransform::Of(window.Frame).SetAnchoredPosition({0, 130});
    // It hides the collection's cards, which would compete with the plate under the window.
    Kit::SetBackdropColor(popup, Theme::DeepDim);
    // The window is made without a title key, and its title serves as the unit's name.
    popup.textUnitName = &window.Title;

    popup.imageGlow = &Kit::Panel(window.Body, "imageGlow", Kit::Surface::White);
    Node& stage = popup.imageGlow->GetRect().StretchAcross(Alignment::Top, 0, 540).GetNode();
    Kit::Rays(stage, "rays", Colors::White).GetRect().Place({0, 0}, {540, 540});
    popup.imageUnit = &Kit::FittedImage(stage, "imageUnit", {0, 10}, {480, 480});
    Node& level = Kit::Panel(stage, "level", Kit::Surface::Shade)
                      .GetRect()
                      .Place(Alignment::TopLeft, {20, -20}, {170, 68})
                      .GetNode();
    popup.textUnitLevel = &Kit::Label(level, "textUnitLevel", 38);

    popup.buttonPrev = &Kit::IconButton(stage, "buttonPrev", Kit::Tone::Blue, "icon_left");
    // The arrows straddle the sides of the stage: 96 of their 120 units lie outside it and 24
    // inside.
    Kit::RectOf(*popup.buttonPrev).Place(Alignment::Left, {-96, 0}, {120, 148});
    popup.buttonNext = &Kit::IconButton(stage, "buttonNext", Kit::Tone::Blue, "icon_right");
    Kit::RectOf(*popup.buttonNext).Place(Alignment::Right, {96, 0}, {120, 148});

    popup.textUnitDes = &Kit::Body(window.Body, "textUnitDes", 42);
    // The top margin of 556 clears the stage of 540 by 16, and the bottom margin of 150 clears the
    // stats of 128 by 22.
    popup.textUnitDes->GetRect().Stretch({10, 150, 10, 556});
    popup.slots = &UnitStatsView::Build(window.Body);
    Kit::RectOf(*popup.slots).StretchAcross(Alignment::Bottom, 0, 128);

    popup.BuildOffers(AddRect(content, "offers").Place({0, -605}, {920, 296}).GetNode());
}

void UnitPopup::BuildOffers(Node& area) {
    // DrawInfo hides the direct children of this area, so each offer part has to be one of them or
    // lie inside one.
    offers = &area;
    objectWinStreak =
        &AddProgressPanel(area, "WinStreakpanel", "objectWinStreak", "Hero_WinStreak", "icon_streak");
    WinStreakpanel = objectWinStreak->GetNode().Parent();
    objectStageClear =
        &AddProgressPanel(area, "StageClearpanel", "objectStageClear", "Hero_StageClear", "icon_flag");
    StageClearpanel = objectStageClear->GetNode().Parent();
    // A child of the area and not of a plate, since both progress plates use it. It comes after
    // them so that it lies on top.
    buttonGet = &AddOfferButton(area, "buttonGet", Kit::Tone::Green, "Hero_Get");

    buttonBuyGold = &AddOfferButton(area, "buttonBuyGold", Kit::Tone::Gold);
    // Replaces the placement at the bottom that AddOfferButton gives, as this button has no plate
    // or heading above it.
    Kit::RectOf(*buttonBuyGold).Place(Alignment::Top, {0, -20}, OfferButtonSize);
    textGold = Kit::Cost(*buttonBuyGold, "cost").TextCost;
    BuildTimeLock(area);
}

void UnitPopup::BuildTimeLock(Node& area) {
    textTimeLock = &AddOfferPlate(area, "contentsTimeLock", "textTimeLock");
    contentsTimeLock = textTimeLock->GetNode().Parent();
    Kit::Icon(*contentsTimeLock, "clock", "icon_clock")
        .GetRect()
        .Place(Alignment::Top, {-160, -34}, {64, 64});

    buttonTimeLock = &AddOfferButton(*contentsTimeLock, "buttonTimeLock", Kit::Tone::Blue);
    Kit::AddLeadingIcon(*buttonTimeLock, "icon_advert");
    // The button's own label is the face for skipping time, seen when no cover is on.
    textTimeSkip = buttonTimeLock->Label;

    // The three covers are faces of one button and have no buttons of their own. DrawTimeLock and
    // its routine switch them through the nodes stored here, which are the images and not the
    // labels.
    objectEndTime =
        Kit::Localized(AddCover(*buttonTimeLock, "objectEndTime", "button_green", "textGet", 22), "Hero_Get")
            .GetNode()
            .Parent();
    // The left margin of 104 clears the icon, which ends at 100 (24 + 76).
    textCoolTimeSkip =
        &AddCover(*buttonTimeLock, "objectTimeSkipLock", "button_white", "textCoolTimeSkip", 104);
    objectTimeSkipLock = textCoolTimeSkip->GetNode().Parent();
    Image& advert = Kit::Icon(*objectTimeSkipLock, "icon", "icon_advert");
    advert.GetRect().Place(Alignment::Left, {24, 6}, {76, 76});
    advert.Gray = true;
    // Here the icon ends at 114 (18 + 96), so the text starts at 124.
    HeroLocktext = &AddCover(*buttonTimeLock, "objectHeroLock", "button_white", "HeroLocktext", 124);
    HeroLocktext->Style = Theme::Outlined(36);
    objectHeroLock = HeroLocktext->GetNode().Parent();
    imageHeroLock = &Kit::Icon(*objectHeroLock, "imageHeroLock");
    imageHeroLock->GetRect().Place(Alignment::Left, {18, 6}, {96, 96});
    // Only the two covers that stand for waiting are muted; the one for claiming the hero keeps
    // its colour.
    for (const Node* cover : {objectTimeSkipLock, objectHeroLock}) cover->Get<Image>()->Color = Theme::Muted;
}

}  // namespace Brackmoor::Game

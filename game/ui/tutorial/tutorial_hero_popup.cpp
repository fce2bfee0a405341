/*
 * Shows a picture of the stage in a masked square, a row of hero icons and a message, in a window
 * without a close button. Build makes the parts once; Show swaps the picture and refills the row.
 */
#include "game/ui/tutorial/tutorial_hero_popup.h"

#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

void TutorialHeroPopup::Build(Node& root) {
    TutorialHeroPopup& popup = root.Add<TutorialHeroPopup>();
    const Kit::Window window = Kit::AddWindow(popup, {920, 1320}, "Hero_Title", Kit::Close::None);
    Kit::SetBackdropColor(popup, Theme::DeepDim);

    Node& well = Kit::Panel(window.Body, "well", Kit::Surface::Inset)
                     .GetRect()
                     .Place(Alignment::Top, {0, 0}, {660, 660})
                     .GetNode();
    // The picture is of the whole screen, with the field a little above its middle.
    Node& view = AddRect(well, "view").Stretch({20, 20, 20, 20}).GetNode();
    view.Add<RectMask>();
    // The view is 620 square (660 less 20 on each side), so the mask cuts the larger picture.
    // Moving it down by 158, a tenth of its height, centres the view on a point above the
    // picture's middle.
    popup.rawImageMap = &AddRect(view, "rawImageMap").Place({0, -158}, {790, 1580}).GetNode().Add<RawImage>();
    Node& heroes = AddRow(window.Body, "heroes", 20)
                       .GetRect()
                       .StretchAcross(Alignment::Top, -684, UIItem::Size.y)
                       .GetNode();
    popup.slots = {heroes, {"slotHero", UIItem::BuildIconOnly}};
    Kit::Localized(Kit::Body(window.Body, "textMessage", 42), "Hero_Tutorial")
        .GetRect()
        .StretchAcross(Alignment::Bottom, 0, 264);
    // The area goes on the frame's parent, so it is not confined to the window.
    popup.BuildTouchArea(*window.Frame.Parent());
}

void TutorialHeroPopup::Show(const std::vector<int>& heroList, std::shared_ptr<RenderTexture> fieldPicture) {
    rawImageMap->Texture = std::move(fieldPicture);
    // Puts back the icons of an earlier call before new ones are taken.
    slots.HideAll();
    for (const int unitId : heroList) slots.Take().SetItem(unitId, 0);
    HoldOpenFor(1);
}

}  // namespace Brackmoor::Game

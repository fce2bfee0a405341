/*
 * Lays out a full-screen message over a dimmed backdrop: a banner, a king's face that pops in at
 * the centre of a spotlight, and a speech panel below.
 */
#include "game/ui/tutorial/out_tutorial_popup.h"

#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {

void OutTutorialPopup::Build(Node& root) {
    OutTutorialPopup& popup = root.Add<OutTutorialPopup>();
    Node& content = Kit::Backdrop(popup, Theme::DeepDim);
    Kit::Spotlight(content, {0, 200}, 1100);
    Kit::Banner(content, "Tutorial_Done_Title").GetRect().Place({0, 620}, Theme::BannerSize);
    Kit::AddPopIn(Kit::Icon(content, "king", "face_king").GetRect().Place({0, 200}, {380, 380}).GetNode(),
                  0.5f);

    Node& speech =
        Kit::Panel(content, "speech", Kit::Surface::Cream).GetRect().Place({0, -260}, {900, 380}).GetNode();
    Kit::Localized(Kit::Body(speech, "textMessage", 44), "Tutorial_Done").GetRect().Stretch({52, 52, 52, 36});
    // Added last, so that the touch area comes after the picture and the texts among the children.
    popup.BuildTouchArea(content);
}

}  // namespace Brackmoor::Game

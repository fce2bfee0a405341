/*
 * Builds the two blocking popups, both silent: a clear fill that catches touches, and a dimmed
 * backdrop with a spinner.
 */
#include "game/ui/kit/kit.h"
#include "game/ui/popups/block_popup.h"

namespace Brackmoor::Game {

void BlockPopup::Build(Node& root) {
    BlockPopup& popup = root.Add<BlockPopup>();
    popup.DontPlaySound = popup.DontPlayCloseSound = true;
    RectTransform::Of(root).Stretch();
    AddFill(root, "catcher", Colors::Clear);
}

void LoadingPopup::Build(Node& root) {
    LoadingPopup& popup = root.Add<LoadingPopup>();
    popup.DontPlaySound = popup.DontPlayCloseSound = true;
    Node& content = Kit::Backdrop(popup, Theme::DeepDim);
    Kit::Spinner(content, "spinner").GetRect().Place({0, 0}, {160, 160});
}

}  // namespace Brackmoor::Game

/*
 * Builds the parts of all four forms together and gives the popup pointers to them; Draw later
 * picks which ones show.
 */
#include "game/ui/kit/kit.h"
#include "game/ui/popups/simple_popup.h"

namespace Brackmoor::Game {

void SimplePopup::Build(Node& root) {
    SimplePopup& popup = root.Add<SimplePopup>();
    const Kit::Window window = Kit::AddWindow(popup, {920, 760});
    popup.textTitle = &window.Title;

    popup.textMessage = &Kit::Body(window.Body, "textMessage", 44);
    // The 160 keeps the text clear of the strip that the buttons and the progress bar share.
    popup.textMessage->GetRect().Stretch({0, 160, 0, 0});

    Node& buttons = Kit::ButtonRow(window.Body);
    popup.buttonCancel = &Kit::TextButton(buttons, "buttonCancel", Kit::Tone::Red);
    popup.buttonConfirm = &Kit::TextButton(buttons, "buttonConfirm", Kit::Tone::Green);
    // Kept apart from its button, so that Draw can swap it for the price.
    popup.textConfirmButton = popup.buttonConfirm->Label;
    popup.costGroup = &Kit::Cost(*popup.buttonConfirm, "costGroup");

    popup.objectProgress =
        &AddRect(window.Body, "objectProgress").StretchAcross(Alignment::Bottom, 30, 72).GetNode();
    popup.progressBar = &Kit::ProgressBar(*popup.objectProgress, "progressBar");
    popup.progressText = &Kit::Label(*popup.objectProgress, "progressText", 38);
}

}  // namespace Brackmoor::Game

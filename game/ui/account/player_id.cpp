/*
 * Builds the id strip and hands its text back empty, so the caller fills it. The copy button does
 * not depend on that text: it asks for the account id itself when pressed.
 */
#include "game/ui/account/player_id.h"

#include "engine/host/desktop.h"
#include "game/common/localization/localization_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popups/popup_manager.h"

namespace Brackmoor::Game {

Text& AddPlayerId(Node& parent, float top, std::string textName, std::string buttonName) {
    Node& well = Kit::Panel(parent, "playerId", Kit::Surface::Inset)
                     .GetRect()
                     .StretchAcross(Alignment::Top, -top, 140)
                     .GetNode();
    Text& caption = Kit::Localized(Kit::Body(well, "caption", 32, Theme::FaintInk), "Settings_PlayerId");
    caption.GetRect().Stretch({32, 76, 150, 16});
    Text& id = Kit::Body(well, std::move(textName), 36);
    // The right margin of 150 keeps both texts off the copy button, which takes 18 + 104 = 122
    // from that side.
    id.GetRect().Stretch({32, 18, 150, 62});
    caption.Style.Change([](TextStyle& style) { style.Align = Alignment::Left; });
    id.Style.Change([](TextStyle& style) {
        style.Align = Alignment::Left;
        // The id stays on one line instead of breaking into a second.
        style.Wrap = false;
    });

    UIButton& copy = Kit::IconButton(well, std::move(buttonName), Kit::Tone::Blue, "icon_copy");
    Kit::RectOf(copy).Place(Alignment::Right, {-18, 0}, {104, 108});
    // The handler captures nothing and reads the id at the press, so it copies the current
    // account's id even if the account changed after the strip was built.
    copy.OnClick.Add([] {
        Desktop::SetClipboardText(KorvinPackageManager::AccountId());
        PopupManager::Instance().ShowToast(Localize("common_copy_pid"));
    });
    return id;
}

}  // namespace Brackmoor::Game


/*
 * Lays out the account window as views over one body: one offers the sign-ins, one shows the
 * linked account, and one is built by DuplicateAccountView for the duplicate choice. Build makes
 * them in that order and keeps pointers to them in the popup. The buttons start the popup's own
 * handlers, and linking runs as a task whose id the popup holds.
 */
#include "game/ui/account/platform_link_popup.h"
#include "game/ui/account/player_id.h"
#include "game/ui/kit/kit.h"

namespace Brackmoor::Game {
namespace {

UIButton& AddWideButton(Node& view, std::string name, Kit::Tone tone, std::string_view icon, std::string key,
                        float bottom) {
    // The button spans the view less 60 at either side, so callers choose just its height above
    // the bottom edge.
    UIButton& button = Kit::TextButton(view, std::move(name), tone, std::move(key));
    Kit::RectOf(button).StretchAcross(Alignment::Bottom, bottom, Theme::ButtonSize.y, 60);
    Kit::AddLeadingIcon(button, icon);
    return button;
}

}  // namespace

void PlatformLinkPopup::Build(Node& root) {
    PlatformLinkPopup& popup = root.Add<PlatformLinkPopup>();
    const Kit::Window window = Kit::AddWindow(popup, {940, 940}, "Settings_Account");
    popup.BuildLinks(AddRect(window.Body, "contentsPlatformLinks").GetNode());
    popup.BuildLinked(AddRect(window.Body, "contentsPlatformLinked").GetNode());
    popup.duplicateAccountView = &DuplicateAccountView::Build(window.Body, "contentsDuplicated");
    // BuildLinks and BuildLinked must have run by now, since they set the two pointers that this
    // loop dereferences. Both views get the delete button at the bottom, so a guest can delete the
    // account as well as a linked player.
    for (Node* view : {popup.contentsPlatformLinks, popup.contentsPlatformLinked})
        AddWideButton(*view, "buttonDeleteAccount", Kit::Tone::Red, "icon_trash", "Common_DeleteAccount", 0)
            .OnClick.Add(OnClickDeleteAccount);
}

// A guest is offered no logout, which would lose the account.
void PlatformLinkPopup::BuildLinks(Node& view) {
    using Korvin::Account::AuthPlatformType;
    contentsPlatformLinks = &view;
    Kit::Icon(view, "cloud", "icon_cloud").GetRect().Place(Alignment::Top, {0, 10}, {130, 130});
    Kit::Localized(Kit::Body(view, "textHint", 40), "Account_Link_Des")
        .GetRect()
        .StretchAcross(Alignment::Top, -116, 170);

    // This outer lambda may capture by reference because it is called only inside BuildLinks. The
    // press handler within it runs later, so it copies type and the popup's pointer.
    const auto addLink = [&](std::string name, Kit::Tone tone, std::string key, float bottom,
                             AuthPlatformType type) {
        AddWideButton(view, std::move(name), tone, "icon_link", std::move(key), bottom)
            .OnClick.Add([this, type] {
                // Both buttons share one task id, so a press on either is dropped while a link
                // started by the other is still running.
                if (!IsRunning(linking)) linking = Run(Link(type));
            });
    };
    addLink("buttonLinkGoogle", Kit::Tone::Blue, "Account_Link_Google", 346, AuthPlatformType::Google);
    addLink("buttonLinkApple", Kit::Tone::Purple, "Account_Link_Apple", 200, AuthPlatformType::Apple);
}

void PlatformLinkPopup::BuildLinked(Node& view) {
    contentsPlatformLinked = &view;
    Kit::Icon(view, "tick", "icon_check").GetRect().Place(Alignment::Top, {0, -10}, {140, 140});
    textLinked = &Kit::Body(view, "textLinked", 48);
    textLinked->GetRect().StretchAcross(Alignment::Top, -160, 90);
    // The strip starts 290 below the top, which leaves 40 under the text above it: 160 + 90 = 250.
    // The returned text is kept so that the id can be filled in after building.
    textUserId = &AddPlayerId(view, 290, "textUserId", "btnCopyUserId");
    AddWideButton(view, "buttonLogout", Kit::Tone::Blue, "icon_exit", "Settings_Logout", 146)
        .OnClick.Add(OnClickLogout);
}

}  // namespace Brackmoor::Game

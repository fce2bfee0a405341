
/*
 * Builds the settings window: the player id, a grid of eight buttons and the version line. A local
 * helper makes the buttons alike and ties each to a method of the popup. The two sound buttons
 * also get a mark, whose node is kept so that DrawSoundMarks can show or hide it later.
 */
#include "game/ui/account/player_id.h"
#include "game/ui/kit/kit.h"
#include "game/ui/settings/setting_popup.h"

namespace Brackmoor::Game {
namespace {

// A dull face under the button's icon and label, with a stop sign on its corner.
Node* AddMuteMark(UIButton& button, std::string name) {
    Node& mark =
        AddImage(Kit::FaceOf(button), std::move(name), RequireSprite("button_white"), Theme::Muted).GetNode();
    // The mark is added after the icon and label, so it has to move to the first place among them
    // to be drawn underneath.
    mark.SetSiblingIndex(0);
    Kit::Icon(mark, "sign", "icon_forbidden").GetRect().Place(Alignment::TopRight, {10, 12}, {68, 68});
    return &mark;
}

}  // namespace

void SettingPopup::Build(Node& root) {
    SettingPopup& popup = root.Add<SettingPopup>();
    const Kit::Window window = Kit::AddWindow(popup, {940, 1040}, "Settings_Title");
    popup.textUid = &AddPlayerId(window.Body, 0, "textUid", "buttonCopyUid");

    // Eight buttons in two columns make four rows, 4 * 140 + 3 * 22 = 626 high. The insets leave
    // room for the player id and the version line.
    Node& grid =
        AddGrid(window.Body, "buttons", {412, 140}, {20, 22}, 2).GetRect().Stretch({0, 66, 0, 164}).GetNode();
    // Returns the button so that a mark can be put on it. The handlers are private methods, which
    // can be named here because Build belongs to the class.
    const auto add = [&](std::string name, Kit::Tone tone, std::string_view icon, std::string key,
                         void (SettingPopup::*handler)()) -> UIButton& {
        UIButton& button = Kit::TextButton(grid, std::move(name), tone, std::move(key));
        button.Label->Style = Theme::Outlined(40);
        Kit::AddLeadingIcon(button, icon);
        // The handler is copied into the lambda, and the reference leads to the component itself,
        // so neither depends on a local of Build.
        button.OnClick.Add([&popup, handler] { (popup.*handler)(); });
        return button;
    };
    using enum Kit::Tone;
    popup.objectMuteBGM = AddMuteMark(
        add("btnBGM", Green, "icon_music", "Settings_Music", &SettingPopup::OnClickedBGM), "objectMuteBGM");
    popup.objectMuteSFX = AddMuteMark(
        add("btnSFX", Green, "icon_sound", "Settings_Effects", &SettingPopup::OnClickedSFX), "objectMuteSFX");
    add("btnLanguage", Blue, "icon_language", "Language_Title", &SettingPopup::OnClickedLanguage);
    add("btnPlatformLink", Blue, "icon_account", "Settings_Account", &SettingPopup::OnClickedPlatformLink);
    add("btnQnA", Blue, "icon_mail", "Settings_Support", &SettingPopup::OnClickedQnA);
    add("btnRestore", Blue, "icon_reroll", "Settings_Restore", &SettingPopup::OnClickedRestore);
    add("buttonPrivacyPolicy", Purple, "icon_lock", "Settings_Privacy", &SettingPopup::OnClickPrivacyPolicy);
    add("buttonTermsOfService", Purple, "icon_document", "Settings_Terms",
        &SettingPopup::OnClickTermsOfService);

    popup.textVersion = &Kit::Body(window.Body, "textVersion", 34, Theme::FaintInk);
    popup.textVersion->GetRect().StretchAcross(Alignment::Bottom, 0, 50);
}

}  // namespace Brackmoor::Game

/*
 * Builds the battle menu and ties its buttons to the sound settings and to the handler for giving
 * up. Show pauses the play and Hide resumes it, so the two have to come in pairs. The marks over
 * the switches are read afresh at each Show, because the settings may have changed since the last
 * one.
 */
#include "game/stage/hud/menu_popup.h"

#include "game/stage/play/game_scene_manager.h"
#include "game/ui/kit/kit.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {

void MenuPopup::Build(Node& root) {
    MenuPopup& popup = root.Add<MenuPopup>();
    const Kit::Window window = Kit::AddWindow(popup, {760, 620}, "Game_Menu_Title");
    // Sets the button through the reference and returns the mark laid over its face, so one call
    // fills both members of a switch.
    const auto addSwitch = [&](UIButton*& button, const char* name, const char* icon, float x) {
        button = &Kit::IconButton(window.Body, name, Kit::Tone::Blue, icon);
        Kit::RectOf(*button).Place({x, 90}, {190, 190});
        return &Kit::Icon(Kit::FaceOf(*button), "mute", "icon_forbidden")
                    .GetRect()
                    .Stretch({12, 20, 12, 8})
                    .GetNode();
    };
    popup.objectMuteBGM = addSwitch(popup.btnBGM, "btnBGM", "icon_music", -130);
    popup.objectMuteSFX = addSwitch(popup.btnSFX, "btnSFX", "icon_sound", 130);

    popup.buttonGiveUp =
        &Kit::TextButton(Kit::ButtonRow(window.Body), "buttonGiveUp", Kit::Tone::Red, "Game_GiveUp");
    Kit::RectOf(*popup.buttonGiveUp).SetWidth(450);
    Kit::AddLeadingIcon(*popup.buttonGiveUp, "icon_flag");
}

void MenuPopup::Awake() {
    BasePopup::Awake();
    // The result of the toggle is taken as "sound is on", the same sense as GetBGM in Show, hence
    // the negation for the mark.
    btnBGM->OnClick.Add([this] { objectMuteBGM->SetActive(!SoundManager::Instance().SetMuteBGM()); });
    btnSFX->OnClick.Add([this] { objectMuteSFX->SetActive(!SoundManager::Instance().SetMuteSFX()); });
    buttonGiveUp->OnClick.Add([this] {
        // Closing first resumes the play, so the handler runs with the pause already lifted.
        Hide();
        if (OnClickedGiveupEvent) OnClickedGiveupEvent();
    });
}

void MenuPopup::Show() {
    GameSceneManager::Instance().Pause(true);
    objectMuteBGM->SetActive(!SoundManager::Instance().GetBGM());
    objectMuteSFX->SetActive(!SoundManager::Instance().GetSFX());
}

bool MenuPopup::Hide() {
    // The play may be gone by the time the popup closes; asking for the existing one avoids
    // relying on Instance here.
    if (GameSceneManager* play = GameSceneManager::Existing()) play->Pause(false);
    return BasePopup::Hide();
}

}  // namespace Brackmoor::Game

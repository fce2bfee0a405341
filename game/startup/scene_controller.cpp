/*
 * Requests a scene and does what goes with every change: fades the music, notes the change, covers
 * it if asked, and frees the input.
 */
#include "game/startup/scene_controller.h"

#include "game/ui/popups/block_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/sound/sound_manager.h"

namespace Brackmoor::Game {

void SceneController::LoadScene(SceneKind loadScene, bool additive, bool showLoading) {
    constexpr float MusicFadeSeconds = 0.5f;
    SoundManager::Instance().StopBGM(MusicFadeSeconds);
    // Has to be read before currentScene is overwritten below.
    beforeScene = currentScene;
    additiveScene = additive;
    Scenes::Load(EnumName(loadScene), additive);
    PopupManager& popups = PopupManager::Instance();
    if (showLoading) popups.OpenPopup<LoadingPopup>();
    currentScene = loadScene;
    popups.SetBlock(false);
}

}  // namespace Brackmoor::Game

#include "game/templates.h"

#include "game/stage/game_scene.h"
#include "game/ui/popups/block_popup.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/simple_popup.h"
#include "game/ui/popups/toast_message.h"
#include "game/ui/settings/language_popup.h"

namespace Brackmoor::Game {

void RegisterGameTemplates() {
    RegisterGameScene();
    PopupManager::Register<BlockPopup>();
    PopupManager::Register<LanguagePopup>();
    PopupManager::Register<LoadingPopup>();
    PopupManager::Register<SimplePopup>();
    PopupManager::Register<ToastMessage>();
}

}  // namespace Brackmoor::Game

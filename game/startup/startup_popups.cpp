#include "game/startup/startup_popups.h"

#include "engine/scene/frame_loop.h"
#include "game/common/localization/localization_manager.h"
#include "game/startup/scene_controller.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/simple_popup.h"

namespace Brackmoor::Game::StartupPopups {
namespace {

void Show(const std::string& title, const std::string& message, SimplePopup::Action action) {
    PopupManager::Instance().OpenPopup<SimplePopup>().ShowConfirm(title, message, "Common_Confirm",
                                                                  std::move(action));
}

SimplePopup::Action ReloadTitle(bool showLoading) {
    return
        [showLoading] { SceneController::Instance().LoadScene(SceneKind::TitleScene, false, showLoading); };
}

}  // namespace

void ShowNetworkCheck() {
    Show("Network_Check_Popup_Title", "Network_Check_Popup_Desc", ReloadTitle(false));
}

void ShowFileFault(const Engine::FileFaultException& fault) {
    Show("File_Fault_Popup_Title", Localize("File_Fault_Popup_Desc", fault.File().string()),
         ReloadTitle(false));
}

void ShowLoginFailure() {
    Show("Common_Registration_NetworkError_Title", "Common_Registration_NetworkError", ReloadTitle(true));
}

void ShowFatalError() {
    Show("Common_Error_Popup_Title", "Common_Error_Popup_Desc", FrameLoop::RequestQuit);
}

}  // namespace Brackmoor::Game::StartupPopups

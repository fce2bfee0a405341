#include "game/startup/startup_popups.h"

#include "engine/core/log.h"
#include "engine/render/rich_text.h"
#include "engine/scene/frame_loop.h"
#include "game/common/localization/localization_manager.h"
#include "game/startup/scene_controller.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/simple_popup.h"
#include "packages/nimbra-client/resource/download_context.h"
#include "sdk/cloud/cloud_app.h"
#include "sdk/cloud/document_database.h"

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

// What the way to the services and their answers end in: a request that failed or got no answer, an answer
// that could not be read, a download that broke off. Trying again later may mend these; a table that cannot
// be read, or a fault of the game itself, it will not.
bool IsNetworkFault(const std::exception& error) {
    return dynamic_cast<const Engine::IOException*>(&error) ||
           dynamic_cast<const Engine::TimeoutException*>(&error) ||
           dynamic_cast<const Engine::JsonException*>(&error) ||
           dynamic_cast<const Nimbra::V2::Client::Resource::DownloadFailException*>(&error) ||
           dynamic_cast<const Sdk::CloudException*>(&error) ||
           dynamic_cast<const Sdk::DocumentDatabaseException*>(&error);
}

// Its first line, short enough for the popup: the log has the whole error. The popup shows it, and a file's
// name, as they stand, since they may hold a server's words.
std::string Summary(const std::exception& error) {
    std::string text = error.what();
    text = text.substr(0, text.find('\n'));
    std::size_t end = 200;
    if (text.size() <= end) return text;
    // Not inside a character of several bytes.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "…";
}

}  // namespace

void ShowNetworkCheck() {
    Show("Network_Check_Popup_Title", "Network_Check_Popup_Desc", ReloadTitle(false));
}

void ShowFileFault(const Engine::FileFaultException& fault) {
    Show("File_Fault_Popup_Title",
         Localize("File_Fault_Popup_Desc", Engine::RichText::Escape(fault.File().string())),
         ReloadTitle(false));
}

void ShowStartFailure(const std::exception& error, std::uint64_t faultsBefore) {
    if (const auto fault = Engine::FileFaults::Find(error, faultsBefore)) {
        Log::Error("A file of this device cannot be used: " + fault->Message());
        ShowFileFault(*fault);
    } else if (IsNetworkFault(error)) {
        ShowNetworkCheck();
    } else {
        Show("Start_Failure_Popup_Title",
             Localize("Start_Failure_Popup_Desc", Engine::RichText::Escape(Summary(error))),
             ReloadTitle(false));
    }
}

void ShowLoginFailure() {
    Show("Common_Registration_NetworkError_Title", "Common_Registration_NetworkError", ReloadTitle(true));
}

void ShowFatalError() {
    Show("Common_Error_Popup_Title", "Common_Error_Popup_Desc", FrameLoop::RequestQuit);
}

}  // namespace Brackmoor::Game::StartupPopups

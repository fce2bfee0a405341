/*
 * Shows how the account is linked and runs the flows that change it: linking, settling a
 * duplicate, logging out and deleting. Each service call goes through Locked, which blocks input
 * and turns an exception into a failed result, so the flows only branch on results. Link and
 * ResolveDuplicate work on the popup's own views. The flows that close the popup are free
 * functions started on ApplicationTasks, and they end by reloading the title.
 */
#include "game/ui/account/platform_link_popup.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/waits.h"
#include "game/common/localization/localization_manager.h"
#include "game/data/player/game_data_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/startup/scene_controller.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/simple_popup.h"
#include "game/ui/settings/setting_popup.h"
#include "packages/user-agreement/user_agreement_manager.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;
using Korvin::Account::AuthPlatformType;
using Korvin::Account::EResultCode;
using Korvin::Account::LinkPlatformResult;

// How long the screen stays locked between leaving an account and going back to the title.
constexpr double LeavingSeconds = 0.5;

// Keeps the player's hands off for as long as it lives, however its flow ends.
class InputLock {
public:
    InputLock() { PopupManager::Instance().SetBlock(true); }
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;
    ~InputLock() {
        // A lock can be released after the popup manager is gone, so this asks for an existing one
        // and accepts null.
        if (PopupManager* const popups = PopupManager::Existing()) popups->SetBlock(false);
    }
};

// An error counts as the operation's failure, which is what a default result says.
template <class Result>
Task<Result> OrFailure(Task<Result> operation) {
    try {
        co_return co_await operation;
    } catch (const std::exception&) {
        Log::Exception(std::current_exception());
    }
    // For bool this is false. A default LinkPlatformResult must likewise carry neither Success nor
    // DuplicatePlatform, or Link would take an exception for one of those.
    co_return Result();
}

template <class Result>
Task<Result> Locked(Task<Result> operation) {
    // Lives in the coroutine's frame, so input stays blocked across every suspension of the
    // operation and is freed when the result is returned.
    const InputLock lock;
    co_return co_await OrFailure(std::move(operation));
}

void Toast(std::string_view key) {
    PopupManager::Instance().ShowToast(Localize(key));
}

Task<bool> CheckUserAgreement() {
    auto& consent = Korvin::Policies::UserAgreement::UserAgreementManager::KorvinConsentService();
    co_await consent.ShowConsentFormIfRequiredAsync();
    // The form may have changed the player's answer, so the advert SDK is told after it and before
    // the result is used.
    KorvinPackageManager::ApplyAdConsent();
    co_return consent.IsAuthorized();
}

void CloseAccountScreens() {
    PopupManager::Instance().ClosePopup<PlatformLinkPopup>();
    PopupManager::Instance().ClosePopup<SettingPopup>();
}

void RestartThroughTitle() {
    SceneController::Instance().LoadScene(SceneKind::TitleScene, false, true);
}

// The flows below outlive the popup, so they belong to the application.

Task<> LeaveAccount() {
    GameDataManager::ResetInit();
    CloseAccountScreens();
    {
        // The inner scope frees the input before the title is requested.
        const InputLock lock;
        co_await DelayReal(LeavingSeconds);
    }
    RestartThroughTitle();
}

Task<bool> SignOut() {
    co_await KorvinPackageManager::LogoutPlatform();
    // LogoutPlatform reports trouble only by throwing. Returning true here lets the false from
    // OrFailure stand for an exception.
    co_return true;
}

Task<> OnLogout() {
    if (co_await Locked(SignOut()))
        co_await LeaveAccount();
    else
        Toast("Settings_Logout_Failed");
}

// After a failure the title signs in again, to the untouched save.
Task<> OnDeleteAccount() {
    GameDataManager::Commit();
    // A failure adds a toast but does not stop the flow: unlike OnLogout, this leaves the account
    // screens in both cases.
    if (!co_await Locked(KorvinPackageManager::DeleteAccount())) Toast("Common_DeleteAccount_Failed");
    co_await LeaveAccount();
}

Task<> LoginPreAccount(Korvin::Auth::PlatformAuthenticateResult signIn) {
    // On failure the popup stays open with its link buttons, so the player can try again. The
    // sign-in is held by value, because this flow does not depend on the popup that started it.
    if (!co_await Locked(KorvinPackageManager::LoginPreAccount(std::move(signIn))))
        co_return Toast("Common_LinkAccount_Failed");
    CloseAccountScreens();
    RestartThroughTitle();
}

}  // namespace

void PlatformLinkPopup::Show() {
    const AuthPlatformType type = KorvinPackageManager::AuthPlatformType();
    // Relies on the order of the enum: each platform above Guest counts as linked. One that is
    // neither Google nor Apple would show the linked view with a dash as its label.
    ShowOnly(type > AuthPlatformType::Guest ? contentsPlatformLinked : contentsPlatformLinks);
    textUserId->SetText(KorvinPackageManager::AccountId());
    textLinked->SetText(type == AuthPlatformType::Google  ? Localize("Common_Linked_Google")
                        : type == AuthPlatformType::Apple ? Localize("Common_Linked_Apple")
                                                          : "-");
}

void PlatformLinkPopup::ShowOnly(const Node* view) {
    // Null matches none of the three, so it hides them all.
    for (Node* each : {contentsPlatformLinks, contentsPlatformLinked, &duplicateAccountView->GetNode()})
        each->SetActive(each == view);
}

void PlatformLinkPopup::OnClickClose() {
    // Closing during the question counts as its answer. Cancel wakes ResolveDuplicate, which
    // returns to the link buttons; closing the popup here would leave that flow without an answer.
    if (duplicateAccountView->GetNode().ActiveSelf()) {
        duplicateAccountView->OnCancel();
    } else {
        BasePopup::OnClickClose();
    }
}

Task<> PlatformLinkPopup::Link(AuthPlatformType type) {
    // Runs outside the input lock, as the player may have a form to answer. A refusal or an error
    // ends the attempt without a toast.
    if (!co_await OrFailure(CheckUserAgreement())) co_return;
    const LinkPlatformResult result = co_await Locked(KorvinPackageManager::LinkPlatform(type));
    if (result.ResultCode == EResultCode::DuplicatePlatform)
        co_await ResolveDuplicate(result);
    else if (result.ResultCode == EResultCode::Success)
        Show();
    else
        Toast("Common_LinkAccount_Failed");
}

Task<> PlatformLinkPopup::ResolveDuplicate(LinkPlatformResult result) {
    // Clears the popup for the question, whose Show then makes its own view visible.
    ShowOnly(nullptr);
    const OnClickLinkPlatform choice =
        co_await duplicateAccountView->Show(result.DuplicatedAccountInfo.LinkedAt);
    // Done before the answer is looked at, so that a cancel or a failed transfer leaves the player
    // at the link buttons.
    ShowOnly(contentsPlatformLinks);
    if (choice == OnClickLinkPlatform::PreAccountId) {
        // This flow closes the popup, so it is handed to the application and not awaited. The
        // transfer below keeps the popup open and can be awaited here.
        ApplicationTasks().Start(LoginPreAccount(result.PlatformAuthenticateResult));
    } else if (choice == OnClickLinkPlatform::CurAccountId) {
        const bool moved =
            co_await Locked(KorvinPackageManager::TransferPlatform(result.PlatformAuthenticateResult));
        if (moved) {
            Show();
        } else {
            Toast("Common_LinkAccount_Failed");
        }
    }
}

// In both questions the safe answer is the one on the confirm button.
void PlatformLinkPopup::OnClickLogout() {
    // The empty action belongs to the first button. The other one's lambda captures nothing, so
    // the logout does not need this popup to stay alive.
    PopupManager::Instance().OpenPopup<SimplePopup>().Show("Settings_Logout", "Settings_Logout_Des",
                                                           "Common_No", "Settings_Logout", {},
                                                           [] { ApplicationTasks().Start(OnLogout()); });
}

void PlatformLinkPopup::OnClickDeleteAccount() {
    const std::string message =
        Localize("Common_Delete_Account_Des") + "\n" + Localize("Common_Delete_Account_Warning");
    PopupManager::Instance().OpenPopup<SimplePopup>().Show(
        "Common_DeleteAccount", message, "Common_No", "Common_DeleteAccount", {},
        [] { ApplicationTasks().Start(OnDeleteAccount()); });
}

}  // namespace Brackmoor::Game

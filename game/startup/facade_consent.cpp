/*
 * Prepares the agreement services and takes the player through the consent forms.
 * InitializeAgreement comes first and returns true only on success; each failure shows its own
 * popup or reloads the title. CheckUMPATT then gathers the answers that ApplyAdConsent reads, and
 * CheckUserAgreement applies them and reports whether the Korvin terms were accepted.
 */
#include "engine/core/format.h"
#include "game/startup/korvin_package_manager.h"
#include "game/startup/scene_controller.h"
#include "game/startup/startup_popups.h"
#include "packages/logging/package_log.h"
#include "packages/user-agreement/user_agreement_manager.h"

namespace Brackmoor::Game {

using namespace Korvin::Policies::UserAgreement;
using Korvin::KLog;

Task<bool> KorvinPackageManager::InitializeAgreement() {
    const InitResult result = co_await UserAgreementManager::InitializeAsync();
    KLog::Debug("InitResult:: " + result.ToString());
    const std::string failure = Format("초기화 실패! {0}", result.ErrorCode);
    switch (result.ErrorCode) {
        case ErrorCode::None: KLog::Info("초기화 성공!"); break;
        case ErrorCode::Fatal:
        case ErrorCode::Timeout:
            KLog::Error(failure);
            StartupPopups::ShowFatalError();
            co_return false;
        case ErrorCode::Cancelled:
            KLog::Warning("클라이언트 개발자가 전달한 취소토큰에 의해 작업이 취소 되었습니다.");
            // Cancellation is no error for the player: the title is loaded again and the start-up
            // under way is told to end.
            SceneController::Instance().LoadScene(SceneKind::TitleScene, false, true);
            co_return false;
        case ErrorCode::NetworkNotConnected:
            KLog::Warning(failure);
            StartupPopups::ShowNetworkCheck();
            co_return false;
    }
    co_return true;
}

Task<> KorvinPackageManager::CheckUMPATT() {
    // The requests are awaited in turn, so the two dialogs never overlap.
    co_await UserAgreementManager::UmpService().ShowConsentFormIfRequiredAsync();
    co_await UserAgreementManager::AttService().RequestAttIfRequiredAsync();
}

Task<bool> KorvinPackageManager::CheckUserAgreement() {
    co_await UserAgreementManager::KorvinConsentService().ShowConsentFormIfRequiredAsync();
    // Applied whatever the answer to the form just shown, since the advert flag depends on the
    // other two services.
    ApplyAdConsent();
    co_return UserAgreementManager::KorvinConsentService().IsAuthorized();
}

void KorvinPackageManager::OnClickShowTermsOfService() {
    UserAgreementManager::ShowTermsOfService();
}

void KorvinPackageManager::OnClickShowPrivacyPolicy() {
    UserAgreementManager::ShowPrivacyPolicy();
}

}  // namespace Brackmoor::Game

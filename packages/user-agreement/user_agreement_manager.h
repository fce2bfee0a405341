// The entry to consent: what the player allows adverts and attribution to use, the terms that must be agreed
// before an account is linked, and the two policy pages. Its services last as long as the application runs.
#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "packages/user-agreement/app_tracking_transparency_service.h"
#include "packages/user-agreement/korvin_consent_service.h"

namespace Korvin::Policies::UserAgreement {

enum class ErrorCode { None, Fatal, Cancelled, NetworkNotConnected, Timeout };
BOOST_DESCRIBE_ENUM(ErrorCode, None, Fatal, Cancelled, NetworkNotConnected, Timeout)

struct InitResult {
    UserAgreement::ErrorCode ErrorCode = ErrorCode::None;

    bool Success() const { return ErrorCode == ErrorCode::None; }
    std::string ToString() const;
};

void RegisterTemplates();

namespace UserAgreementManager {

// Never throws. After a failure it may be called again.
Engine::Task<InitResult> InitializeAsync(Engine::CancellationToken token = {});
// The first form given is the one that stays in use. A form that is a node may go with its scene; the service
// goes with it, and the next call starts with the form it is given. Any other form must last.
Engine::Task<InitResult> InitializeAsync(IKorvinConsentForm* consentForm, Engine::CancellationToken token);
IKorvinConsentForm& CreateDefaultKorvinConsentForm();
bool IsInitialized();

AppTrackingTransparencyService& AttService();
// These two throw InvalidOperationException before InitializeAsync has made them.
IUserMessagingPlatformService& UmpService();
UserAgreement::KorvinConsentService& KorvinConsentService();

bool IsPrivacyCollectionAuthorized();
void ShowTermsOfService();
// Where the GDPR applies, the platform's consent form takes the page's place.
void ShowPrivacyPolicy();

}  // namespace UserAgreementManager

}  // namespace Korvin::Policies::UserAgreement

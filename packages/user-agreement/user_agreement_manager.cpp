/*
 * Builds the consent services once, keeps them for the whole application, and answers from them
 * whether private data may be used. InitializeAsync makes the platform service first, then the
 * terms service on top of it and the form, and then waits for the platform's answer; failures come
 * back as an error code. The other functions share this state, so most of them need a finished
 * initialisation. The terms service is also tied to its form: when a form in the scene tree goes,
 * the package counts as uninitialised again.
 */
#include "packages/user-agreement/user_agreement_manager.h"

#include "engine/core/format.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/resources.h"
#include "packages/auth-session/korvin_native.h"
#include "packages/user-agreement/korvin_consent_form.h"
#include "packages/user-agreement/task_extensions.h"
#include "packages/user-agreement/user_agreement_config_asset.h"
#include "packages/user-agreement/user_agreement_klog.h"

namespace Korvin::Policies::UserAgreement {

using namespace Engine;

namespace {

constexpr const char* NotInitialized = "Not initialized!, Please call UserAgreement.InitializeAsync";

// The platform service keeps a reference to this object. It is defined before the services, so it
// is destroyed after them.
const SystemLocalizationService systemLocalizationService;
std::optional<UserMessagingPlatformService> umpService;
std::optional<KorvinConsentService> korvinConsentService;
// The form is a node of the scene tree; the service may not outlive it. A form that is no node is the
// caller's to keep.
Handle<Object> formNode;
// An empty formNode alone could mean a form that never was a node or one that has gone. This flag
// tells the two apart.
bool formIsNode = false;

// A form whose node has gone takes its service with it, and the next initialisation builds both again.
bool FormGone() {
    return formIsNode && !formNode;
}

// The services last as long as the application runs.
void ForgetWhenStopped() {
    // Being static, the subscription is made on the first call only, however often initialisation
    // is tried.
    static const Subscription forgetting = FrameLoop::Stopped().Subscribe([] {
        // The terms service was built on the platform service, so it goes first.
        korvinConsentService.reset();
        umpService.reset();
    });
}

template <class Service>
Service& Existing(std::optional<Service>& service) {
    if (!service) throw UserAgreementKLog::Fatal(InvalidOperationException(NotInitialized));
    return *service;
}

// Inside a catch block.
InitResult ReportFailure() {
    // Throws the current exception again to sort it by type. The general handler has to stay last,
    // or it would take the cancelled, offline and timeout cases too. Outside a catch block there
    // is nothing to rethrow and the program would terminate.
    try {
        throw;
    } catch (const OperationCanceledException& error) {
        UserAgreementKLog::Warning(error.Message());
        return {ErrorCode::Cancelled};
    } catch (const NetworkNotConnectedException&) {
        UserAgreementKLog::Warning("Not Connected Network");
        return {ErrorCode::NetworkNotConnected};
    } catch (const TimeoutException& error) {
        UserAgreementKLog::Warning(error.Message());
        return {ErrorCode::Timeout};
    } catch (const std::exception& error) {
        UserAgreementKLog::Error(DescribeError(error));
        return {ErrorCode::Fatal};
    }
}

}  // namespace

std::string InitResult::ToString() const {
    return Format("{0}: {1}, {2}: {3}", "Success", Success(), "ErrorCode", ErrorCode);
}

void RegisterTemplates() {
    Resources::Register(KorvinConsentForm::TemplatePath, KorvinConsentForm::BuildLayout);
}

// Making the default form can throw before the other overload is entered, so that failure is
// caught and reported here.
Task<InitResult> UserAgreementManager::InitializeAsync(CancellationToken token) {
    try {
        co_return co_await InitializeAsync(&CreateDefaultKorvinConsentForm(), token);
    } catch (const std::exception&) {
        co_return ReportFailure();
    }
}

Task<InitResult> UserAgreementManager::InitializeAsync(IKorvinConsentForm* consentForm,
                                                       CancellationToken token) {
    if (IsInitialized()) {
        UserAgreementKLog::Debug("UserAgreementManager is already initialized");
        co_return {};
    }
    try {
        if (!consentForm) throw ArgumentNullException("consentForm");
        ForgetWhenStopped();
        // The platform service survives a failed attempt, so a retry uses the same one and
        // existing subscribers to its event stay connected.
        if (!umpService) umpService.emplace(systemLocalizationService);
        // Must come before the test below. Otherwise the service of a form that has gone would
        // count as present, and the new form would be ignored.
        if (FormGone()) korvinConsentService.reset();
        if (!korvinConsentService) {
            korvinConsentService.emplace(*consentForm, *umpService);
            // The cast gives null for a form that is no scene object, and FormGone then never
            // reports it as gone.
            formNode = dynamic_cast<Object*>(consentForm);
            formIsNode = formNode != nullptr;
        }
        // If this throws, both services stay in place, but IsInitialized remains false and the
        // next call comes back to this point.
        co_await umpService->InitializeAsync(token);
        UserAgreementKLog::Info("UserAgreementManager Successfully Initialized");
        co_return {};
    } catch (const std::exception&) {
        co_return ReportFailure();
    }
}

IKorvinConsentForm& UserAgreementManager::CreateDefaultKorvinConsentForm() {
    const Template* found = Resources::FindTemplate(KorvinConsentForm::TemplatePath);
    if (!found) {
        throw InvalidOperationException(
            Format("The template \"{0}\" is not registered.", KorvinConsentForm::TemplatePath));
    }
    found->Instantiate();
    // Every copy but the first removes itself, so the first is the one to hand out.
    KorvinConsentForm& form = *KorvinConsentForm::Instance();
    form.Initialize(std::make_unique<FontAssetProvider>(), systemLocalizationService);
    return form;
}

// A service that exists is not enough: its form must still be there, and the platform service must
// have finished its own initialisation.
bool UserAgreementManager::IsInitialized() {
    return korvinConsentService && !FormGone() && umpService && umpService->IsInitialized();
}

// Made on first use and independent of InitializeAsync, so it can be asked for at any time.
AppTrackingTransparencyService& UserAgreementManager::AttService() {
    static AppTrackingTransparencyService service;
    return service;
}

IUserMessagingPlatformService& UserAgreementManager::UmpService() {
    return Existing(umpService);
}

KorvinConsentService& UserAgreementManager::KorvinConsentService() {
    // Dropping the service here makes the caller get the exception for an uninitialised package,
    // not a service whose form has been destroyed.
    if (FormGone()) korvinConsentService.reset();
    return Existing(korvinConsentService);
}

// All three consents are needed, and before initialisation the answer is no. Where the GDPR does
// not apply, ConsentResult allows everything, so the tracking permission and the terms decide.
bool UserAgreementManager::IsPrivacyCollectionAuthorized() {
    if (!IsInitialized()) {
        UserAgreementKLog::Verbose("Not initialized");
        return false;
    }
    const bool tracking = AttService().IsTrackingAuthorized();
    // IsInitialized has just shown that both services exist, so they are used directly, without
    // Existing.
    const bool terms = korvinConsentService->IsAuthorized();
    const bool personalized = umpService->ConsentResult().CanShowPersonalizedAds;
    UserAgreementKLog::Verbose(Format(
        "ATT_IsTrackingAuthorized: {0}, KorvinConsent_IsAuthorized: {1}, UMP_CanShowPersonalizedAds: {2}",
        tracking, terms, personalized));
    return tracking && terms && personalized;
}

void UserAgreementManager::ShowTermsOfService() {
    if (!IsInitialized()) return UserAgreementKLog::Error(NotInitialized);
    KorvinNative::OpenURL(UserAgreementConfigAsset::Required().TermsOfServiceUri());
}

// The consent form is started and not waited for, so this returns before the player has answered.
void UserAgreementManager::ShowPrivacyPolicy() {
    if (!IsInitialized()) return UserAgreementKLog::Error(NotInitialized);
    if (umpService->IsGdprRequired()) {
        TaskExtensions::ForgetAsync(umpService->ShowConsentFormAsync());
    } else {
        KorvinNative::OpenURL(UserAgreementConfigAsset::Required().PrivacyPolicyUri());
    }
}

}  // namespace Korvin::Policies::UserAgreement

/*
 * Decides whether the consent SDK has a say on this device, and turns its callbacks into tasks
 * that can be awaited. The system country comes first: outside the GDPR list the service
 * initialises without the SDK and ConsentResult allows everything. Inside it, InitializeAsync must
 * have got a known status before a form can be shown. On the editor, initialisation also succeeds
 * at once, but no form is shown.
 */
#include "packages/user-agreement/user_messaging_platform_service.h"

#include "engine/core/completion_source.h"
#include "engine/core/format.h"
#include "engine/net/reachability.h"
#include "packages/configuration/runtime_platform.h"
#include "packages/user-agreement/user_agreement_klog.h"
#include "sdk/consent/consent_sdk.h"

namespace Korvin::Policies::UserAgreement {

using namespace Engine;
using Sdk::ConsentSdk;
using Sdk::ConsentStatus;

namespace {
constexpr double InitTimeoutSeconds = 10;
}

// Only a reference is kept, so the localization service must outlive this object.
UserMessagingPlatformService::UserMessagingPlatformService(const ILocalizationService& localizationService)
    : localizationService(localizationService) {
    UserAgreementKLog::Debug("System Country: " + localizationService.GetCountryCode());
}

bool UserMessagingPlatformService::IsVerboseLogEnabled() {
    return UserAgreementKLog::IsEnableFlags(LogLevel::Verbose);
}

bool UserMessagingPlatformService::IsSystemCountryGdpr() const {
    return LocalizationUtils::IsGdprCountry(localizationService.GetCountryCode());
}

// The country is tested first, so the SDK is not asked on a device whose region is outside the
// list.
bool UserMessagingPlatformService::IsGdprRequired() const {
    return IsSystemCountryGdpr() && ConsentSdk::Instance().IsGdprApplicable();
}

ConsentResult UserMessagingPlatformService::ConsentResult() const {
    if (!IsGdprRequired()) return {true, true};
    return {CanShowAds(), CanShowPersonalizedAds()};
}

Event<ConsentResult>& UserMessagingPlatformService::ConsentChanged() {
    // The SDK is hooked up when someone first asks for the event. While nobody has subscribed, a
    // further call sets the same callback again, which replaces the old one and so raises nothing
    // twice.
    if (consentChanged.IsEmpty()) {
        // The handle lets a late status change find that the service has gone and do nothing. The
        // status itself is ignored: subscribers get a newly computed result.
        ConsentSdk::Instance().OnStatusChanged = [self = Handle(*this)](ConsentStatus) {
            if (self) self->consentChanged.Raise(self->ConsentResult());
        };
    }
    return consentChanged;
}

Task<> UserMessagingPlatformService::InitializeAsync(CancellationToken token) {
    if (initialized) co_return UserAgreementKLog::Debug("Already initialized");
    if (!IsSystemCountryGdpr() || IsEditor(CurrentRuntimePlatform())) {
        initialized = true;
        co_return UserAgreementKLog::Debug(
            Format("Assume that initialization is successfully completed {0}",
                   IsSystemCountryGdpr() ? "on Editor" : "with No GDPR Country System Setting."));
    }
    // Checked only after the shortcut above, so a device outside the GDPR countries can initialise
    // offline.
    if (!Reachability::IsReachable()) throw NetworkNotConnectedException();

    // The timeout, the caller's token and the SDK race to complete this, and the first one wins;
    // the Try calls let the others come too late without an error. Each callback holds its own
    // copy, since the SDK may answer after this task has ended.
    const CompletionSource<ConsentStatus> answer;
    CancellationTokenSource timeout;
    timeout.CancelAfter(InitTimeoutSeconds);
    // Both registrations are kept in locals so that they last through the wait below and end with
    // it.
    const Subscription timing = timeout.Token().Register(
        [answer] { answer.TrySetException(std::make_exception_ptr(TimeoutException())); });
    const Subscription canceling = token.Register([answer] { answer.TrySetCanceled(); });

    ConsentSdk::Instance().SetDebugLogging(IsVerboseLogEnabled());
    ConsentSdk::Instance().Initialize([answer](ConsentStatus status) {
        UserAgreementKLog::Debug("Finish Init Process.");
        answer.TrySetResult(status);
    });
    const ConsentStatus status = co_await answer.Wait();
    // An unknown status leaves the service uninitialised, so a later call asks the SDK again.
    initialized = status != ConsentStatus::UNKNOWN;
    UserAgreementKLog::Debug(Format("IsInitialized: {0}, ConsentStatus: {1}", initialized, status));
}

Task<> UserMessagingPlatformService::ShowConsentFormAsync(CancellationToken token) {
    co_await ShowForm(false, token);
}

Task<bool> UserMessagingPlatformService::ShowConsentFormIfRequiredAsync(CancellationToken token) {
    return ShowForm(true, std::move(token));
}

// False covers every case in which no form was shown to its end: not allowed here, cancelled, or
// failed. Errors are logged and not passed on.
Task<bool> UserMessagingPlatformService::ShowForm(bool onlyIfRequired, CancellationToken token) const {
    if (!CanShowForm()) co_return false;
    try {
        const CompletionSource<bool> closed;
        // The default lets the SDK call this with no argument, which counts as shown.
        const auto complete = [closed](bool shown = true) {
            UserAgreementKLog::Verbose("Complete Show Form.");
            closed.TrySetResult(shown);
        };
        if (onlyIfRequired) {
            ConsentSdk::Instance().ShowFormIfRequired(complete);
        } else {
            ConsentSdk::Instance().ShowForm(complete);
        }
        // Cancelling ends only this wait. Nothing here closes a form that is already open, and its
        // later callback goes unread.
        co_return co_await closed.Wait(token);
    } catch (const OperationCanceledException&) {
        UserAgreementKLog::Debug("Operation Canceled.");
    } catch (const std::exception& error) {
        UserAgreementKLog::Error(DescribeError(error));
    }
    co_return false;
}

// Only the missing initialisation is logged as an error, since it is the caller's mistake; the
// other two refusals are normal on their devices.
bool UserMessagingPlatformService::CanShowForm() const {
    if (!initialized) {
        UserAgreementKLog::Error("Not initialized, call InitializeAsync first");
    } else if (!IsSystemCountryGdpr()) {
        UserAgreementKLog::Debug("Skip Showing. System Country is not GDPR");
    } else if (IsEditor(CurrentRuntimePlatform())) {
        UserAgreementKLog::Debug("Not supported on Editor.");
    } else {
        return true;
    }
    return false;
}

bool UserMessagingPlatformService::CanShowAds() const {
    return ConsentSdk::Instance().CanShowAds();
}

bool UserMessagingPlatformService::CanShowPersonalizedAds() const {
    return ConsentSdk::Instance().CanShowPersonalizedAds();
}

bool UserMessagingPlatformService::IsConsentFormRequired() const {
    return ConsentSdk::Instance().IsFormRequired();
}

bool UserMessagingPlatformService::IsConsentFormAvailable() const {
    return ConsentSdk::Instance().IsFormAvailable();
}

}  // namespace Korvin::Policies::UserAgreement

// The platform's consent form for the countries of the GDPR. Elsewhere its SDK is never asked, and everything
// is allowed. UserAgreementManager owns the service.
#pragma once

#include <functional>

#include "engine/core/cancellation.h"
#include "engine/core/errors.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "packages/user-agreement/localization_service.h"

namespace Korvin::Policies::UserAgreement {

// Thrown by InitializeAsync before the SDK is started. The manager reports it as
// ErrorCode::NetworkNotConnected, apart from fatal errors.
ENGINE_DECLARE_EXCEPTION(NetworkNotConnectedException, Engine::Exception, "The network is not connected.");

// Both answers start as false, so a result that nobody has filled in allows nothing.
struct ConsentResult {
    bool CanShowAds = false;
    bool CanShowPersonalizedAds = false;

    bool operator==(const ConsentResult&) const = default;
};

// The one question about the region, on its own, for code that needs nothing else from the
// service.
class IGdprHelper {
public:
    virtual ~IGdprHelper() = default;
    virtual bool IsGdprRequired() const = 0;
};

class IUserMessagingPlatformService : public IGdprHelper {
public:
    // Needed before either form can be shown. It can be true without the SDK having been started,
    // as on a device outside the GDPR countries.
    virtual bool IsInitialized() const = 0;
    // The answer to act on: it takes the region into account, which CanShowAds and
    // CanShowPersonalizedAds do not.
    virtual UserAgreement::ConsentResult ConsentResult() const = 0;
    // Subscribe through this call, since it is also what connects the event to the SDK.
    virtual Engine::Event<UserAgreement::ConsentResult>& ConsentChanged() = 0;

    // Throws NetworkNotConnectedException, TimeoutException or OperationCanceledException.
    virtual Engine::Task<> InitializeAsync(Engine::CancellationToken token = {}) = 0;
    // These two never fail. The second tells whether the form was shown.
    virtual Engine::Task<> ShowConsentFormAsync(Engine::CancellationToken token = {}) = 0;
    // Leaves it to the SDK whether a form is due, where ShowConsentFormAsync asks for it
    // regardless.
    virtual Engine::Task<bool> ShowConsentFormIfRequiredAsync(Engine::CancellationToken token = {}) = 0;

    // The SDK's own answers, whatever the region.
    virtual bool CanShowAds() const = 0;
    virtual bool CanShowPersonalizedAds() const = 0;
    virtual bool IsConsentFormRequired() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;
};

// Being an Engine::Object lets the SDK's callback hold a handle to the service and notice when it
// has been destroyed.
class UserMessagingPlatformService final : public IUserMessagingPlatformService, public Engine::Object {
public:
    explicit UserMessagingPlatformService(const ILocalizationService& localizationService);

    static bool IsVerboseLogEnabled();
    bool IsSystemCountryGdpr() const;
    bool IsGdprRequired() const override;
    bool IsInitialized() const override { return initialized; }
    UserAgreement::ConsentResult ConsentResult() const override;
    Engine::Event<UserAgreement::ConsentResult>& ConsentChanged() override;

    Engine::Task<> InitializeAsync(Engine::CancellationToken token = {}) override;
    Engine::Task<> ShowConsentFormAsync(Engine::CancellationToken token = {}) override;
    Engine::Task<bool> ShowConsentFormIfRequiredAsync(Engine::CancellationToken token = {}) override;

    bool CanShowAds() const override;
    bool CanShowPersonalizedAds() const override;
    bool IsConsentFormRequired() const override;
    bool IsConsentFormAvailable() const override;

private:
    // Serves both public calls, which differ only in the flag. It changes no member, hence const.
    Engine::Task<bool> ShowForm(bool onlyIfRequired, Engine::CancellationToken token) const;
    bool CanShowForm() const;

    // Not owned. The country is read from it again for each check, so a changed system region
    // takes effect without a restart.
    const ILocalizationService& localizationService;
    // Once this is true, further calls to InitializeAsync return at once.
    bool initialized = false;
    // Raised only from the callback that ConsentChanged installs.
    Engine::Event<UserAgreement::ConsentResult> consentChanged;
};

}  // namespace Korvin::Policies::UserAgreement

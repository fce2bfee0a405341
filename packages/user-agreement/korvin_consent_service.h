// The rules of the terms form: it is shown before an account is linked until the player has agreed once,
// except where the platform's consent form governs. UserAgreementManager owns the service.
#pragma once

#include "packages/user-agreement/korvin_consent_state.h"
#include "packages/user-agreement/user_messaging_platform_service.h"

namespace Korvin::Policies::UserAgreement {

class IKorvinConsentForm {
public:
    // Ends when the player has agreed or backed out. A cancellation counts as backing out.
    virtual Engine::Task<> ShowAsync(Engine::CancellationToken token = {}) = 0;
    virtual KorvinConsentState ConsentState() const = 0;
    virtual void OnSubmit() = 0;

protected:
    ~IKorvinConsentForm() = default;
};

class KorvinConsentService {
public:
    KorvinConsentService(IKorvinConsentForm& consentForm, const IGdprHelper& gdprHelper,
                         KorvinConsentStateStorage stateStorage = {})
        : consentForm(consentForm), gdprHelper(gdprHelper), stateStorage(stateStorage) {}

    static Engine::Event<KorvinConsentState>& ConsentChanged();

    bool LoadIsAgreed() const;
    bool IsAuthorized() const;
    bool IsConsentFormRequired() const;
    // Tells whether the form was shown. IsAuthorized tells what came of it.
    Engine::Task<bool> ShowConsentFormIfRequiredAsync(Engine::CancellationToken token = {});
    Engine::Task<> ShowConsentFormAsync(Engine::CancellationToken token = {});
    void SaveAgreement(const KorvinConsentState& consentState);
    // Withdraws an agreement.
    void ClearAll();

private:
    IKorvinConsentForm& consentForm;
    const IGdprHelper& gdprHelper;
    KorvinConsentStateStorage stateStorage;
};

}  // namespace Korvin::Policies::UserAgreement

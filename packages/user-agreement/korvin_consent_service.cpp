/*
 * Decides whether the terms form has to be shown, and records the player's answer. Where GDPR
 * applies, both checks pass over the stored record; elsewhere a stored agreement settles them. An
 * answer goes from the form through SaveAgreement to storage, and then to the listeners of
 * ConsentChanged.
 */
#include "packages/user-agreement/korvin_consent_service.h"

#include <algorithm>

#include "packages/user-agreement/user_agreement_klog.h"

namespace Korvin::Policies::UserAgreement {

using namespace Engine;

Event<KorvinConsentState>& KorvinConsentService::ConsentChanged() {
    // One event for the process, so listeners need no particular service object.
    static Event<KorvinConsentState> event;
    return event;
}

bool KorvinConsentService::LoadIsAgreed() const {
    // One agreed record is enough, and an empty store means not agreed.
    return std::ranges::any_of(stateStorage.FindAll(), &KorvinConsentState::isAgreed);
}

bool KorvinConsentService::IsAuthorized() const {
    if (!gdprHelper.IsGdprRequired()) return LoadIsAgreed();
    UserAgreementKLog::Verbose("This Device is GDPR Required, bypassing the 'Velmora policy'.");
    return true;
}

bool KorvinConsentService::IsConsentFormRequired() const {
    if (!gdprHelper.IsGdprRequired()) return !LoadIsAgreed();
    UserAgreementKLog::Debug("This Device is GDPR Required.");
    return false;
}

Task<bool> KorvinConsentService::ShowConsentFormIfRequiredAsync(CancellationToken token) {
    if (!IsConsentFormRequired()) {
        UserAgreementKLog::Debug("Consent form is not required.");
        co_return false;
    }
    co_await ShowConsentFormAsync(token);
    co_return true;
}

Task<> KorvinConsentService::ShowConsentFormAsync(CancellationToken token) {
    // Shows the form without asking whether it is required; that check belongs to
    // ShowConsentFormIfRequiredAsync.
    co_await consentForm.ShowAsync(token);
    SaveAgreement(consentForm.ConsentState());
}

void KorvinConsentService::SaveAgreement(const KorvinConsentState& consentState) {
    // Only the flag is compared, so agreeing again keeps the first date and raises no event.
    if (LoadIsAgreed() == consentState.isAgreed) return UserAgreementKLog::Verbose("Nothing Changed.");
    // Replaces the whole stored list with this one record, before listeners hear of it.
    stateStorage.Save({consentState});
    ConsentChanged().Raise(consentState);
}

void KorvinConsentService::ClearAll() {
    // Leaves a record that says not agreed rather than an empty store. Without an earlier
    // agreement it writes nothing.
    SaveAgreement({false, DateTime::UtcNow()});
}

}  // namespace Korvin::Policies::UserAgreement

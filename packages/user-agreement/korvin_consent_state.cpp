/*
 * Keeps the consent records as one JSON text under a single preferences key. Reading yields an
 * empty list when nothing usable is stored, and saving overwrites the whole text, so a caller who
 * wants to keep older records must pass them in again.
 */
#include "packages/user-agreement/korvin_consent_state.h"

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "engine/host/preferences.h"
#include "packages/user-agreement/user_agreement_klog.h"

namespace Korvin::Policies::UserAgreement {

using namespace Engine;

// These member names are what Boost.Describe exposes; a member left out of the list stays unknown
// to code that relies on it.
BOOST_DESCRIBE_STRUCT(KorvinConsentState, (), (isAgreed, agreedAt))

std::vector<KorvinConsentState> KorvinConsentStateStorage::FindAll() const {
    const std::string text = Preferences::GetString(KorvinConsentStateStorageKey);
    if (IsBlank(text)) return {};
    UserAgreementKLog::Verbose("Found. " + text);
    try {
        return FromJsonText<std::vector<KorvinConsentState>>(text);
    } catch (const JsonException& error) {
        UserAgreementKLog::Warning(
            Format("The record {0} is damaged: {1}", KorvinConsentStateStorageKey, error.Message()));
        // A damaged record counts as no record, so where the form applies the player is asked
        // again instead of meeting an error.
        return {};
    }
}

void KorvinConsentStateStorage::Save(const std::vector<KorvinConsentState>& userAgreementStates) {
    const std::string text = ToJsonText(userAgreementStates);
    Preferences::SetString(KorvinConsentStateStorageKey, text);
    // Follows SetString so that the new text is included in what is saved.
    Preferences::Save();
    UserAgreementKLog::Verbose("Saved. " + text);
}

void KorvinConsentStateStorage::ClearAll() {
    // Skips the delete and the save when the key is absent. Otherwise the key itself goes, and
    // FindAll then returns an empty list.
    if (!Exists()) return UserAgreementKLog::Verbose("No state to clear.");
    Preferences::DeleteKey(KorvinConsentStateStorageKey);
    Preferences::Save();
    UserAgreementKLog::Verbose("Cleared all.");
}

bool KorvinConsentStateStorage::Exists() const {
    return Preferences::HasKey(KorvinConsentStateStorageKey);
}

}  // namespace Korvin::Policies::UserAgreement

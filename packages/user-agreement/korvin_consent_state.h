// The player's answers to the terms form, and their place in the preferences.
#pragma once

#include <vector>

#include "engine/core/date_time.h"

namespace Korvin::Policies::UserAgreement {

struct KorvinConsentState {
    bool isAgreed = false;
    // Written with its offset from UTC.
    Engine::DateTime agreedAt;
};

class KorvinConsentStateStorage {
public:
    static constexpr const char* KorvinConsentStateStorageKey = "KORVIN_USER_AGREEMENT:STATE";

    // A damaged record reads as none, with a warning.
    std::vector<KorvinConsentState> FindAll() const;
    void Save(const std::vector<KorvinConsentState>& userAgreementStates);
    void ClearAll();
    bool Exists() const;
};

}  // namespace Korvin::Policies::UserAgreement

// The player's answer to the platform's tracking permission. Android has none: there, tracking is authorised
// and nothing is ever asked. UserAgreementManager owns the service.
#pragma once

#include "engine/core/event.h"
#include "engine/core/task.h"

namespace Korvin::Policies::UserAgreement {

class AppTrackingTransparencyService {
public:
    // Run it once, before the first scene.
    static void Initialize();
    static bool GetIsAttSupported();
    static bool GetIsTrackingAuthorized();

    Engine::DistinctEvent<bool> TrackingAuthorizationChanged;

    bool IsTrackingAuthorized() const { return GetIsTrackingAuthorized(); }
    bool IsAttRequired() const;
    // Always true: the answer is IsTrackingAuthorized.
    Engine::Task<bool> RequestAttIfRequiredAsync();
    void OnTrackingAuthorizationChanged();
};

}  // namespace Korvin::Policies::UserAgreement

/*
 * Configures the attribution SDK, then starts it with the player's account id and consent answers.
 * InitAttribution has to run before StartAttribution, because it supplies the key.
 */
#include "game/startup/korvin_package_manager.h"
#include "game/startup/publishing_settings.h"
#include "packages/user-agreement/user_agreement_manager.h"
#include "sdk/analytics/attribution_sdk.h"

namespace Brackmoor::Game {
namespace {

constexpr const char* AppId = "ios_App_ID";

Sdk::AttributionConsent CurrentConsent() {
    const auto& platformConsent = Korvin::Policies::UserAgreement::UserAgreementManager::UmpService();
    // Where GDPR does not apply, the default consent object is sent and the form's answers are not
    // read.
    if (!platformConsent.IsGdprRequired()) return {};
    const auto allowed = platformConsent.ConsentResult();
    return {.IsUserSubjectToGdpr = true,
            .HasConsentForDataUsage = allowed.CanShowAds,
            .HasConsentForAdsPersonalization = allowed.CanShowPersonalizedAds};
}

}  // namespace

void KorvinPackageManager::InitAttribution() {
    Sdk::AttributionSdk::Instance().Initialize(PublishingSettings::Required().DevKey, AppId);
    Sdk::AttributionSdk::Instance().SetDebug(false);
}

void KorvinPackageManager::StartAttribution() {
    // Without an account the id is left unset; RefreshAttributionUserId can supply it once one
    // exists.
    if (!AccountId().empty()) RefreshAttributionUserId();
    Sdk::AttributionSdk& attribution = Sdk::AttributionSdk::Instance();
    // Consent must be set before Start, so that reporting begins under it.
    attribution.SetConsentData(CurrentConsent());
    attribution.EnableTcfDataCollection(true);
    attribution.Start();
}

void KorvinPackageManager::RefreshAttributionUserId() {
    Sdk::AttributionSdk::Instance().SetCustomerUserId(AccountId());
}

}  // namespace Brackmoor::Game

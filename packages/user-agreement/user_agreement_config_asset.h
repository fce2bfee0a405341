// The consent package's settings. Loading fills in what follows from the rest: the policy addresses from the
// company, and the texts from the built-in ones.
#pragma once

#include <string>

#include "engine/net/services_address.h"
#include "packages/settings-assets/zombie_object.h"
#include "packages/user-agreement/korvin_consent_localization_text.h"

namespace Korvin::Policies::UserAgreement {

namespace CategoryConst {
inline constexpr const char* CategoryQuery = "category";
inline constexpr const char* TermsOfService = "terms-of-service";
inline constexpr const char* PrivacyPolicy = "privacy-policy";
}  // namespace CategoryConst

struct UserAgreementConfigAsset : ZombieObject<UserAgreementConfigAsset> {
    // Whose policy pages are shown. Custom leaves the two addresses as they were typed.
    enum class Company { Korvin, Sorvane, Tarnel, Custom };
    BOOST_DESCRIBE_NESTED_ENUM(Company, Korvin, Sorvane, Tarnel, Custom)

    std::string TermsOfServiceUri() const { return Engine::ServicesAddress::Expand(_termsOfServiceUri); }
    std::string PrivacyPolicyUri() const { return Engine::ServicesAddress::Expand(_privacyPolicyUri); }
    const KorvinConsentLocalizationText& ConsentTexts(const std::string& localizationCode) const;

    void OnLoad();
    void TrimAdMobAppId();
    void FillOutUri();
    void FillOutDefaultKorvinConsentLocalization();
    void FillOutDefaultAttLocalization();
    static std::string CreateBasePolicyUri(const std::string& baseUrl, const std::string& category);

    std::string _admobAppIdAndroid, _admobAppIdIOS;
    std::string KorvinBaseUrl, SorvaneBaseUrl, TarnelBaseUrl;
    Company _company = Company::Korvin;
    std::string _termsOfServiceUri, _privacyPolicyUri;
    KorvinConsentLocalizationText _korvinConsnetEn, _korvinConsentKo, _korvinConsentJa, _korvinConsentZhCn,
        _korvinConsentZhTw;
    // The descriptions in the tracking permission's prompt, which the switch leaves as they were typed.
    bool _overrideAttLocalization = false;
    std::string _attDescEn, _attDescKo, _attDescJa, _attDescZhCn, _attDescZhTw, _attDescDe, _attDescEs,
        _attDescFr;
};
BOOST_DESCRIBE_STRUCT(UserAgreementConfigAsset, (),
                      (_admobAppIdAndroid, _admobAppIdIOS, KorvinBaseUrl, SorvaneBaseUrl, TarnelBaseUrl,
                       _company, _termsOfServiceUri, _privacyPolicyUri, _overrideAttLocalization, _attDescEn,
                       _attDescKo, _attDescJa, _attDescZhCn, _attDescZhTw, _attDescDe, _attDescEs,
                       _attDescFr))

}  // namespace Korvin::Policies::UserAgreement

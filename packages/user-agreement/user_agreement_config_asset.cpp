/*
 * Completes the settings once they are loaded, and picks the terms form's texts by language.
 * OnLoad runs the steps, which overwrite stored values: the policy addresses follow from the
 * chosen company, and the consent texts are reset to their defaults. A custom company and the
 * tracking override each keep what was typed.
 */
#include "packages/user-agreement/user_agreement_config_asset.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/net/uri.h"
#include "packages/user-agreement/localization_service.h"

namespace Korvin::Policies::UserAgreement {

using namespace Engine;
using namespace LocalizationCodeConst;

// The codes are compared by content, and must be in the lower-case form that LocalizationCodeOf
// gives. Any other language, such as "de", gets the English texts.
const KorvinConsentLocalizationText& UserAgreementConfigAsset::ConsentTexts(const std::string& code) const {
    if (code == Ko) return _korvinConsentKo;
    if (code == Ja) return _korvinConsentJa;
    if (code == ZhCn) return _korvinConsentZhCn;
    return code == ZhTw ? _korvinConsentZhTw : _korvinConsnetEn;
}

void UserAgreementConfigAsset::OnLoad() {
    TrimAdMobAppId();
    FillOutUri();
    FillOutDefaultKorvinConsentLocalization();
    FillOutDefaultAttLocalization();
}

void UserAgreementConfigAsset::TrimAdMobAppId() {
    for (std::string* id : {&_admobAppIdAndroid, &_admobAppIdIOS}) *id = std::string(Trim(*id));
}

// Both addresses are replaced at each load, so a typed address lasts only under Custom. A stored
// number that matches no company passes the switch and throws.
void UserAgreementConfigAsset::FillOutUri() {
    const auto fillFrom = [this](const std::string& baseUrl) {
        _termsOfServiceUri = CreateBasePolicyUri(baseUrl, CategoryConst::TermsOfService);
        _privacyPolicyUri = CreateBasePolicyUri(baseUrl, CategoryConst::PrivacyPolicy);
    };
    switch (_company) {
        case Company::Korvin: return fillFrom(KorvinBaseUrl);
        case Company::Sorvane: return fillFrom(SorvaneBaseUrl);
        case Company::Tarnel: return fillFrom(TarnelBaseUrl);
        case Company::Custom: return;
    }
    throw InvalidEnumArgumentException(Format("Unexpected enum value: {0}", _company));
}

// The base is expanded before it is parsed, since it has to be an absolute address by then. The
// leading slash puts the page at the root of the host, and the query alone tells the two pages
// apart, as in "category=privacy-policy".
std::string UserAgreementConfigAsset::CreateBasePolicyUri(const std::string& baseUrl,
                                                          const std::string& category) {
    return Uri::ParseAbsolute(ServicesAddress::Expand(baseUrl))
        .Resolve("/base-policy/index.html")
        .WithQuery({{CategoryConst::CategoryQuery, category}})
        .ToString();
}

void UserAgreementConfigAsset::FillOutDefaultKorvinConsentLocalization() {
    _korvinConsnetEn.ResetToDefault(En);
    _korvinConsentKo.ResetToDefault(Ko);
    _korvinConsentJa.ResetToDefault(Ja);
    _korvinConsentZhCn.ResetToDefault(ZhCn);
    _korvinConsentZhTw.ResetToDefault(ZhTw);
}

// The override covers all eight languages at once: with it on, a description left empty stays
// empty. With it off, each one is overwritten.
void UserAgreementConfigAsset::FillOutDefaultAttLocalization() {
    if (_overrideAttLocalization) return;
    _attDescEn = "This uses device info for more personalized ads and content";
    _attDescKo = "보다 개인화된 광고 및 콘텐츠를 위해 기기 정보를 사용합니다.";
    _attDescJa = "これはユーザーデータをもとに、より関連性の高い広告コンテンツをお客様に提供します";
    _attDescZhCn = "我们使用设备信息来提供个性化的广告和内容。";
    _attDescZhTw = "我們使用設備信息來提供個性化的廣告和內容。";
    _attDescDe = "Dies benutzt Gerätinformationen für relevantere Werbeinhalte";
    _attDescEs = "Esto utiliza la información del dispositivo para anuncios y contenido más personalizados";
    _attDescFr =
        "Cela permet d'utiliser les informations du téléphone pour afficher des contenus publicitaires plus "
        "pertinents.";
}

}  // namespace Korvin::Policies::UserAgreement

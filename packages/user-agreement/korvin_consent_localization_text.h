// The terms form's texts in one language.
#pragma once

#include <string>
#include <string_view>

namespace Korvin::Policies::UserAgreement {

namespace KorvinConsentConst {
inline constexpr const char* HighlightColor = "#00a2ff";
inline constexpr const char* TermsOfServiceTempValue = "{{TERMS_OF_SERVICE}}";
inline constexpr const char* PrivacyPolicyTempValue = "{{PRIVACY_POLICY}}";
}  // namespace KorvinConsentConst

struct KorvinConsentLocalizationText {
    std::string title;
    // The texts of the two links, which take the places marked in the main text.
    std::string termsOfService, privacyPolicy;
    std::string primaryDesc, secondaryDesc, consentButton;

    // A language without texts of its own gets the English ones.
    KorvinConsentLocalizationText& ResetToDefault(std::string_view localizationKey);
};

}  // namespace Korvin::Policies::UserAgreement

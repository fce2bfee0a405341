/*
 * Reads the system locale anew at each call and reduces it to the two codes that the package works
 * with: a language for choosing texts, and a region for deciding whether the GDPR rules apply.
 */
#include "packages/user-agreement/localization_service.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/host/locale.h"

namespace Korvin::Policies::UserAgreement {

using namespace Engine;

std::string SystemLocalizationService::GetLocalizationCode() const {
    return LocalizationUtils::LocalizationCodeOf(Locale::Current().Name());
}

std::string SystemLocalizationService::GetCountryCode() const {
    return Locale::Current().Region;
}

bool LocalizationUtils::IsGdprCountry(std::string_view countryCode) {
    // Great Britain is listed as both GB and UK, so either form matches. Case does not matter:
    // "de" matches "DE".
    static constexpr std::string_view Codes[] = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV", "LT",
        "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB", "IS", "LI", "NO", "CH", "UK"};
    return std::ranges::any_of(Codes,
                               [&](std::string_view code) { return EqualsIgnoreCase(code, countryCode); });
}

std::string LocalizationUtils::LocalizationCodeOf(std::string_view cultureName) {
    const std::string name = ToLower(cultureName);
    // With no hyphen, find gives npos and substr keeps the whole name, so "ko" stays "ko".
    const std::string language = name.substr(0, name.find('-'));
    if (language != "zh") return language;
    const bool traditional = Contains(name, "-tw") || Contains(name, "-hant") || Contains(name, "-hk");
    return traditional ? LocalizationCodeConst::ZhTw : LocalizationCodeConst::ZhCn;
}

}  // namespace Korvin::Policies::UserAgreement

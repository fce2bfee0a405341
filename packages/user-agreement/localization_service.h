// The device's language and region, as the consent package reads them.
#pragma once

#include <string>
#include <string_view>

namespace Korvin::Policies::UserAgreement {

// The languages that the terms form has texts and fonts for.
namespace LocalizationCodeConst {
inline constexpr const char *En = "en", *Ko = "ko", *Ja = "ja", *ZhCn = "zh-cn", *ZhTw = "zh-tw";
}

class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;
    virtual std::string GetLocalizationCode() const = 0;
    virtual std::string GetCountryCode() const = 0;
};

class SystemLocalizationService final : public ILocalizationService {
public:
    std::string GetLocalizationCode() const override;
    std::string GetCountryCode() const override;
};

namespace LocalizationUtils {
bool IsGdprCountry(std::string_view countryCode);
// "pt" for "pt-BR". Chinese is "zh-tw" for Taiwan, Hong Kong and the traditional script, and "zh-cn"
// otherwise.
std::string LocalizationCodeOf(std::string_view cultureName);
}  // namespace LocalizationUtils

}  // namespace Korvin::Policies::UserAgreement

// Asks the device for its language and country, in the codes of languages.h.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Korvin::Scripting::KorvinLocale {

namespace Constants {
inline constexpr const char* Unknown = "UNKNOWN";
}

class ILocaleProvider {
public:
    virtual ~ILocaleProvider() = default;
    // Such as "BR", or Constants::Unknown.
    virtual std::string GetCountryCode() const = 0;
    // English for a language without a code.
    virtual std::string GetLanguageCode() const = 0;
};

// Reads the device's settings at each call.
class SystemLocaleProvider final : public ILocaleProvider {
public:
    std::string GetCountryCode() const override;
    std::string GetLanguageCode() const override;

    // A culture is a name such as "zh-Hant-TW".
    static bool IsChinese(std::string_view culture);
    static std::string ExtractChineseLocalizationCode(std::string_view culture);
};

// Answers whatever the process-wide provider does.
class LocaleProvider final : public ILocaleProvider {
public:
    static inline std::shared_ptr<ILocaleProvider> SharedInstance = std::make_shared<SystemLocaleProvider>();

    std::string GetCountryCode() const override { return SharedInstance->GetCountryCode(); }
    std::string GetLanguageCode() const override { return SharedInstance->GetLanguageCode(); }
};

}  // namespace Korvin::Scripting::KorvinLocale

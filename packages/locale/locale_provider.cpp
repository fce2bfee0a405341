/*
 * Turns the device's locale into a country code, and into a language code from the language list.
 * Chinese takes a path of its own, because the script or region decides between its two codes;
 * other languages are looked up as they are.
 */
#include "packages/locale/locale_provider.h"

#include <algorithm>
#include <array>

#include "engine/core/strings.h"
#include "engine/host/locale.h"
#include "packages/locale/languages.h"

namespace Korvin::Scripting::KorvinLocale {

namespace Languages = LanguageCodes::Languages;

std::string SystemLocaleProvider::GetCountryCode() const {
    const std::string region = Engine::Locale::Current().Region;
    return Engine::IsBlank(region) ? Constants::Unknown : region;
}

std::string SystemLocaleProvider::GetLanguageCode() const {
    const Engine::Locale locale = Engine::Locale::Current();
    if (IsChinese(locale.Name())) return ExtractChineseLocalizationCode(locale.Name());
    return Languages::ContainsCode(locale.Language) ? locale.Language : Languages::English;
}

bool SystemLocaleProvider::IsChinese(std::string_view culture) {
    // Without a hyphen, find gives npos and substr takes the whole name, so plain "zh" counts too.
    return Engine::EqualsIgnoreCase(culture.substr(0, culture.find('-')), "zh");
}

std::string SystemLocaleProvider::ExtractChineseLocalizationCode(std::string_view culture) {
    static constexpr std::array simplifiedMarks{"-hans", "-cn", "-sg", "-chs"};
    // "zh-Hans-HK" contains "-hans" and is simplified; "zh-Hant-TW" has no mark and is
    // traditional, as is "zh-HK".
    const std::string name = Engine::ToLower(culture);
    const bool simplified = name == "zh" || std::ranges::any_of(simplifiedMarks, [&](const char* mark) {
                                return Engine::Contains(name, mark);
                            });
    return simplified ? Languages::ChineseSimplified : Languages::ChineseTraditional;
}

}  // namespace Korvin::Scripting::KorvinLocale

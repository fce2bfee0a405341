#include "engine/core/app_settings.h"

#include <cmath>

namespace Engine::AppSettings {

void SettingDate::ReadJson(const JsonPlace& place) {
    if (!place.Value.is_object()) place.Fail("an object");
    const auto number = [&](const char* name) {
        const auto member = place.Member(name);
        return member ? member->AsReal() : 0;
    };
    *this = UnixEpoch().AddMilliseconds(std::round(number("_seconds") * 1e3) +
                                        std::round(number("_nanoseconds") / 1e6));
}

std::optional<AppSetting> ReadAppSetting(const Json& document) {
    return FromJson<std::optional<AppSetting>>(document);
}

}  // namespace Engine::AppSettings

/*
 * Reads settings from JSON, either by conversion alone or, for ReadServableAppSetting, with a
 * second walk over the document itself. That walk goes from each version to its resources and
 * notice, and on to their hashes, counts, dates and texts, stopping at the first value it refuses.
 * Each check gets a JsonPlace, so that the error can name the path of the faulty value.
 */
#include "engine/core/app_settings.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/encoding.h"

namespace Engine::AppSettings {
namespace {

constexpr std::size_t Sha256Bytes = 32;

// For a value of the right type but outside what is allowed, which the message quotes; a wrong
// type goes to `place.Fail`.
[[noreturn]] void FailRange(const JsonPlace& place, std::string_view expected) {
    throw JsonException(fmt::format("{}: expected {}, found {}", place.Path(), expected, place.Value.dump()));
}

// Calls `check` on the member of that name, unless it is missing or null.
template <class Check>
void CheckMember(const JsonPlace& place, std::string_view name, Check check) {
    if (const std::optional<JsonPlace> member = place.Member(name)) check(*member);
}

void CheckText(const JsonPlace& place) {
    if (!place.Value.is_string()) place.Fail("a text");
}

void CheckNumber(const JsonPlace& place) {
    if (!place.Value.is_number()) place.Fail("a number");
}

void CheckCount(const JsonPlace& place) {
    if (!place.Value.is_number_integer()) place.Fail("a whole number");
    // Must come before the signed read, where a number above the signed 64-bit range would turn
    // negative and be refused.
    if (place.Value.is_number_unsigned()) return;
    if (place.Value.get<std::int64_t>() < 0) FailRange(place, "a whole number of 0 or more");
}

void CheckHash(const JsonPlace& place) {
    CheckText(place);
    const std::string& text = place.Value.get_ref<const std::string&>();
    const std::optional<Bytes> digest = FromBase64(text);
    // Encoding the digest again admits a single spelling: 32 bytes are 256 bits, but their 43
    // characters carry 258, and the two spare bits could differ.
    if (!digest || digest->size() != Sha256Bytes || ToBase64(*digest) != text)
        FailRange(place, "a SHA-256 digest in Base64");
}

// A category names a folder of the device's cache.
void CheckCategoryName(const JsonPlace& place, const std::string& name) {
    // A slash or a dot name would lead out of the category's own folder. The length of 2 is given
    // because the text would otherwise end at its zero byte, leaving only the slash to look for.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        throw JsonException(fmt::format("{}: expected a plain file name as the category", place.Path()));
}

void CheckResourceVersion(const JsonPlace& place) {
    if (!place.Value.is_object()) place.Fail("an object");
    CheckMember(place, "Version", CheckCount);
    CheckMember(place, "Size", CheckCount);
    CheckMember(place, "Hash", CheckHash);
}

void CheckDate(const JsonPlace& place) {
    if (!place.Value.is_object()) place.Fail("an object");
    CheckMember(place, "_seconds", CheckNumber);
    CheckMember(place, "_nanoseconds", CheckNumber);
}

void CheckNotice(const JsonPlace& place) {
    if (!place.Value.is_object()) place.Fail("an object");
    for (const char* date : {"StartDate", "EndDate", "UpdateAt"}) CheckMember(place, date, CheckDate);
    CheckMember(place, "DefaultLanguage", CheckText);
    CheckMember(place, "Messages", [](const JsonPlace& messages) {
        for (const auto& [language, message] : messages.Members()) CheckText(message);
    });
}

void CheckVersionState(const JsonPlace& place) {
    if (!place.Value.is_object()) place.Fail("an object");
    CheckMember(place, "Address", CheckText);
    CheckMember(place, "Resources", [](const JsonPlace& resources) {
        for (const auto& [category, state] : resources.Members()) {
            // The name is checked even when its state is null.
            CheckCategoryName(state, category);
            if (!state.Value.is_null()) CheckResourceVersion(state);
        }
    });
    CheckMember(place, "IsReview", [](const JsonPlace& review) {
        if (!review.Value.is_boolean()) review.Fail("true or false");
    });
    CheckMember(place, "MaintenanceNotice", CheckNotice);
    CheckMember(place, "AdditionalPayload", CheckText);
}

}  // namespace

// Rounds each part to whole milliseconds and adds them, with a missing part counting as 0: 12
// seconds and 345,600,000 nanoseconds give 12,000 + 346 = 12,346 ms after the epoch.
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

std::optional<AppSetting> ReadServableAppSetting(const Json& document) {
    std::optional<AppSetting> setting = ReadAppSetting(document);
    if (setting) {
        CheckMember({document}, "AppVersions", [](const JsonPlace& versions) {
            for (const auto& [version, state] : versions.Members()) {
                // A version may be null, and then has nothing to check.
                if (!state.Value.is_null()) CheckVersionState(state);
            }
        });
    }
    return setting;
}

}  // namespace Engine::AppSettings

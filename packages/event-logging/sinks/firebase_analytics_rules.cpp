/*
 * Fits names and values to the analytics SDK's limits. A name is tested by CanSanitizeName and
 * then rewritten by SanitizeName, while numbers stay numbers where they can and other values
 * become text of limited length. CreatePayload skips a parameter with an unusable name, but
 * CreateParam throws for one, so a direct caller must test first.
 */
#include "packages/event-logging/sinks/firebase_analytics_rules.h"

#include <cctype>
#include <limits>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "packages/event-logging/event_logging_klog.h"

namespace Korvin::Analytics::EventLogging {

using namespace Engine;
using namespace FirebaseAnalyticsEventSanitizer;

bool FirebaseAnalyticsEventSanitizer::CanSanitizeName(const std::string& name) {
    if (IsBlank(name)) return false;
    // A name of 40 units passes and one of 41 fails. SanitizeName keeps the length in UTF-16
    // units, so testing the raw name is enough for this limit.
    if (Utf16Length(name) > MaxNameLength) {
        EventLoggingKLog::Warning(
            Format("propertyName is too long. firebase analytics propertyName max len is {0}. length: {1}",
                   MaxNameLength, Utf16Length(name)));
        return false;
    }
    // The underscore belongs to the prefix: "ga_start" is refused, "game_start" is not.
    if (name.starts_with("firebase_") || name.starts_with("google_") || name.starts_with("ga_")) {
        EventLoggingKLog::Warning(
            "Invalid Firebase Analytics parameter name: " + name +
            ". Parameter names cannot start with 'firebase_', 'google_', or 'ga_' prefixes.");
        return false;
    }
    return true;
}

// The SDK counts a name in UTF-16 units, and each of them that is not a plain letter or digit becomes a mark.
std::string FirebaseAnalyticsEventSanitizer::SanitizeName(const std::string& name) {
    std::string clean;
    for (const char32_t character : DecodeUtf8(name)) {
        // The range test must come first, because isalnum is undefined for values that do not fit
        // an unsigned char.
        if (character < 0x80 && std::isalnum(static_cast<int>(character))) {
            clean += static_cast<char>(character);
        } else {
            // "level-up" becomes "level_up". A character above U+FFFF takes two UTF-16 units and
            // so becomes two marks.
            clean.append(Utf16Length(EncodeUtf8(std::u32string(1, character))), '_');
        }
    }
    return clean;
}

std::string FirebaseAnalyticsEventSanitizer::SanitizeParamStrValue(const std::string& text) {
    if (IsBlank(text)) return {};
    if (Utf16Length(text) <= MaxValueLength) return text;
    EventLoggingKLog::Warning(
        Format("Parameter string value '{0}' exceeds {1} characters. Truncating to {1} characters.", text,
               MaxValueLength));
    // Room for the dots is taken from the limit: a text of 101 units keeps at most 97 and gains 3,
    // so the result stays within 100.
    return Utf16Prefix(text, MaxValueLength - Ellipsis.size()).append(Ellipsis);
}

std::vector<Sdk::AnalyticsParameter> FirebaseAnalyticsParamFactory::CreatePayload(
    const GameEventLogData& event) {
    std::vector<Sdk::AnalyticsParameter> payload;
    for (const EventLogParam& parameter : event.ParamList) {
        // Testing here keeps CreateParam from throwing, so a bad name costs only its own parameter
        // and not the whole event.
        if (CanSanitizeName(parameter.name)) payload.push_back(CreateParam(parameter.name, parameter.value));
    }
    payload.push_back(CreateParam(EventKeyConst::Time, event.UserProperty.Time));
    payload.push_back(CreateParam(EventKeyConst::SessionId, event.UserProperty.SessionId));
    payload.push_back(CreateParam(EventKeyConst::SessionTime, event.UserProperty.SessionTime));
    payload.push_back(CreateParam(EventKeyConst::EventType, ToJson(event.Config.SenderType)));
    payload.push_back(CreateParam(EventKeyConst::LogApiVersion, event.Config.LogApiVersion));
    return payload;
}

Sdk::AnalyticsParameter FirebaseAnalyticsParamFactory::CreateParam(const std::string& name,
                                                                   const Json& value) {
    if (!CanSanitizeName(name))
        throw EventLoggingKLog::Fatal(ArgumentException("Invalid parameter name: " + name));
    // A number beyond the SDK's signed integers goes as its digits.
    const bool fitsSigned =
        !value.is_number_unsigned() || value.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max();
    // is_number_integer is also true for unsigned values, hence the extra condition.
    // 9223372036854775807 still goes as a number, while 9223372036854775808 falls through to text.
    if (value.is_number_integer() && fitsSigned) return {SanitizeName(name), value.get<std::int64_t>()};
    if (value.is_number_float()) return {SanitizeName(name), value.get<double>()};
    // Booleans, null, arrays and objects end here too, as text under the same length limit.
    return {SanitizeName(name), SanitizeParamStrValue(Stringifier::FromObject(value))};
}

}  // namespace Korvin::Analytics::EventLogging

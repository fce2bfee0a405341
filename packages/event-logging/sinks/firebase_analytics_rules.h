// The analytics SDK's rules for names and values, and an event's parameters made to fit them.
#pragma once

#include "packages/event-logging/event_data.h"
#include "sdk/analytics/analytics_sdk.h"

namespace Korvin::Analytics::EventLogging {

namespace FirebaseAnalyticsEventSanitizer {
inline constexpr std::size_t MaxNameLength = 40, MaxValueLength = 100;
inline constexpr std::string_view Ellipsis = "...";

// False for a name that is blank, too long, or begins with a reserved prefix.
bool CanSanitizeName(const std::string& name);
std::string SanitizeName(const std::string& name);
std::string SanitizeParamStrValue(const std::string& text);
}  // namespace FirebaseAnalyticsEventSanitizer

namespace FirebaseAnalyticsParamFactory {
// Leaves out the parameters whose names cannot be used, and adds the time and the session.
std::vector<Sdk::AnalyticsParameter> CreatePayload(const GameEventLogData& event);
Sdk::AnalyticsParameter CreateParam(const std::string& name, const Engine::Json& value);
}  // namespace FirebaseAnalyticsParamFactory

}  // namespace Korvin::Analytics::EventLogging

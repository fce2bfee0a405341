/*
 * Turns each analytics call into a JSON record instead of sending it.
 */
#include "sdk/analytics/analytics_sdk.h"

namespace Sdk {

std::unique_ptr<AnalyticsSdk> AnalyticsSdk::CreateStandIn() {
    return std::make_unique<AnalyticsStandIn>();
}

Engine::Task<AnalyticsAvailability> AnalyticsStandIn::CheckAndFixDependenciesAsync() {
    co_return AnalyticsAvailability::Available;
}

void AnalyticsStandIn::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Starts as an empty object, so an event without parameters records {} and not null.
    Engine::Json arguments = {{"name", name}, {"parameters", Engine::Json::object()}};
    for (const AnalyticsParameter& parameter : parameters) {
        // The visit stores the value as the type it holds, so numbers stay numbers. A repeated
        // parameter name keeps its last value.
        std::visit([&](const auto& value) { arguments["parameters"][parameter.Name] = value; },
                   parameter.Value);
    }
    Record("LogEvent", std::move(arguments));
}

void AnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty", {{"name", name}, {"value", value}});
}

}  // namespace Sdk

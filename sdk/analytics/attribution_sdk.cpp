/*
 * Records attribution calls as JSON, and remembers whether Initialize was called.
 */
#include "sdk/analytics/attribution_sdk.h"

namespace Sdk {

// Reflection sees only the fields listed here, so one added to the struct must be added here too.
BOOST_DESCRIBE_STRUCT(AttributionConsent, (),
                      (IsUserSubjectToGdpr, HasConsentForDataUsage, HasConsentForAdsPersonalization))

std::unique_ptr<AttributionSdk> AttributionSdk::CreateStandIn() {
    return std::make_unique<AttributionStandIn>();
}

// The key is a secret, so it is not recorded.
void AttributionStandIn::Initialize(const std::string&, const std::string& appId) {
    initialized = true;
    Record("Initialize", appId);
}

void AttributionStandIn::SetConsentData(AttributionConsent consent) {
    Record("SetConsentData", Engine::ToJson(consent));
}

void AttributionStandIn::SendEvent(const std::string& name, const Engine::TextPairs& values) {
    Engine::Json arguments = {{"name", name}, {"values", Engine::Json::object()}};
    // If a key occurs twice, the later value replaces the earlier one in the record.
    for (const auto& [key, value] : values) arguments["values"][key] = value;
    Record("SendEvent", std::move(arguments));
}

}  // namespace Sdk

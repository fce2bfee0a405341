/*
 * Sends advert events to analytics by two separate ways. SendAdEventLog builds an event from what
 * a show says about itself, and MaxEventBinder turns each revenue report of the SDK into an
 * ad_impression event. Both give up with a warning while EventLoggerManager is not initialised, so
 * such events are dropped, not kept for later.
 */
#include "packages/ads/ad_event_logger.h"

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "packages/ads/korvin_ads_klog.h"
#include "packages/event-logging/event_logger_manager.h"

namespace Korvin::Ads {

using namespace Engine;
using namespace Analytics::EventLogging;

void AdEventLogger::SendAdEventLog(const std::string& eventName, const std::string& adType,
                                   const AdEventParams& adEventParams) {
    if (!EventLoggerManager::IsInitialized()) {
        KorvinAdsKLog::Warning(
            "Could not send EventLog for Ads: EventLoggerManager is not initialized. Please call "
            "'EventLoggerManager.Initialize()' first.");
        return;
    }
    // Checked after the logging client, so a blank type throws only once that is initialised.
    if (IsBlank(adType)) throw KorvinAdsKLog::Fatal(ArgumentException("adType is required!"));

    Json parameters = {{ParameterName_AdType, adType}};
    if (!IsBlank(adEventParams.placement)) parameters[ParameterName_Placement] = adEventParams.placement;
    if (!IsBlank(adEventParams.tier)) parameters[ParameterName_Tier] = adEventParams.tier;
    // Extras fill gaps and do not replace: with tier "0" set, an extra "tier" of "3" is dropped,
    // but with a blank tier it is sent.
    for (const auto& [key, value] : adEventParams.extraParams.items()) {
        if (!parameters.contains(key)) parameters[key] = value;
    }
    EventLoggerManager::SendGameEvent(eventName, parameters);
}

void MaxEventBinder::BindAdImpressionEvents() {
    Sdk::MediationSdk& sdk = Sdk::MediationSdk::Instance();
    for (Sdk::AdReports* reports : {&sdk.Interstitial, &sdk.Rewarded, &sdk.Banner, &sdk.MediumRectangle}) {
        // Removing first keeps one handler of this binder on each source, so binding twice does
        // not report the same revenue twice.
        reports->RevenuePaid.Remove(*this);
        reports->RevenuePaid.Add(*this, [](const Sdk::AdReport& report) {
            // A report without AdInfo still sends an event, filled from a default AdInfo.
            OnAdRevenuePaidEvent(report.AdInfo.value_or(Sdk::AdInfo{}));
        });
    }
}

void MaxEventBinder::OnAdRevenuePaidEvent(const Sdk::AdInfo& impressionData) {
    if (!EventLoggerManager::IsInitialized()) {
        KorvinAdsKLog::Warning(
            "EventLoggerManager is not initialized! Please call EventLoggerManager.Initialize at first.");
        return;
    }
    const Json parameters = {{"ad_platform", "AppLovin"},
                             {"ad_source", impressionData.NetworkName},
                             {"ad_unit_name", impressionData.AdUnitIdentifier},
                             {"ad_format", impressionData.AdFormat},
                             {"value", impressionData.Revenue},
                             {"currency", "USD"}};
    EventLoggerManager::SendGameEvent("ad_impression", parameters,
                                      WithConsoleOutsideProduction(LoggerOptions::FirebaseAnalytics));
}

}  // namespace Korvin::Ads

// The analytics events of adverts.
#pragma once

#include <string>

#include "engine/core/handle.h"
#include "packages/ads/ad_event_params.h"
#include "sdk/ads/mediation_sdk.h"

namespace Korvin::Ads {

namespace AdEventLogger {

inline constexpr const char* AdType_RewardVideo = "RewardVideo";
inline constexpr const char* AdType_Interstitial = "Interstitial";
inline constexpr const char* AdType_Banner = "Banner";

inline constexpr const char* EventName_Load = "ad_load";
inline constexpr const char* EventName_Click = "ad_click";
inline constexpr const char* EventName_Conversion = "ad_conversion";
inline constexpr const char* EventName_Show = "ad_show";
inline constexpr const char* EventName_Completed = "ad_completed";
inline constexpr const char* EventName_Failed = "ad_failed";

inline constexpr const char* ParameterName_Tier = "tier";
inline constexpr const char* ParameterName_Placement = "placement";
inline constexpr const char* ParameterName_AdType = "ad_type";
inline constexpr const char* ParameterName_ErrorCode = "error_code";
inline constexpr const char* ParameterName_ErrorMessage = "error_message";

// Only warns before the logging client is initialised. Throws ArgumentException for a blank type.
void SendAdEventLog(const std::string& eventName, const std::string& adType,
                    const AdEventParams& adEventParams);

}  // namespace AdEventLogger

// Reports the revenue of every impression, for as long as it lives.
class MaxEventBinder : public Engine::Object {
public:
    void BindAdImpressionEvents();
    static void OnAdRevenuePaidEvent(const Sdk::AdInfo& impressionData);
};

}  // namespace Korvin::Ads

/*
 * Builds AdEventParams by chained setters over one private value, which Build() copies out, so the
 * builder can be used further.
 */
#include "packages/ads/ad_event_params.h"

namespace Korvin::Ads {

using Engine::Json;

AdEventParamsBuilder AdEventParamsBuilder::Form(const AdEventParams& adEventParams) {
    AdEventParamsBuilder builder;
    // This also replaces the builder's starting tier of "0", so a blank tier in the source stays
    // blank.
    builder.params = adEventParams;
    return builder;
}

AdEventParamsBuilder& AdEventParamsBuilder::SetPlacement(std::string placement) {
    params.placement = std::move(placement);
    return *this;
}

AdEventParamsBuilder& AdEventParamsBuilder::SetTier(std::string tier) {
    params.tier = std::move(tier);
    return *this;
}

AdEventParamsBuilder& AdEventParamsBuilder::AddExtraParam(const std::string& key, Json value) {
    params.extraParams[key] = std::move(value);
    return *this;
}

AdEventParamsBuilder& AdEventParamsBuilder::AddExtraParams(const Json& extraParams) {
    for (const auto& [key, value] : extraParams.items()) AddExtraParam(key, value);
    return *this;
}

AdEventParamsBuilder& AdEventParamsBuilder::SetExtraParams(const Json& extraParams) {
    // Starting from an empty object drops the old keys: {a:1, b:2} set to {b:3} gives {b:3}, where
    // AddExtraParams would give {a:1, b:3}.
    params.extraParams = Json::object();
    return AddExtraParams(extraParams);
}

}  // namespace Korvin::Ads

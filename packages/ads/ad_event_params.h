// What a show tells analytics about itself.
#pragma once

#include <string>

#include "engine/core/json.h"

namespace Korvin::Ads {

struct AdEventParams {
    static AdEventParams CreateEmpty() { return {}; }
    static AdEventParams CreateEmptyWithExtraParams(Engine::Json extraParams) {
        return {"", "", std::move(extraParams)};
    }

    std::string placement;
    std::string tier;
    // An object, whose order is kept.
    Engine::Json extraParams = Engine::Json::object();
};

class AdEventParamsBuilder {
public:
    // Starts from a copy of the value.
    static AdEventParamsBuilder Form(const AdEventParams& adEventParams);

    AdEventParamsBuilder& SetPlacement(std::string placement);
    AdEventParamsBuilder& SetTier(std::string tier);
    // These two overwrite an entry of the same key.
    AdEventParamsBuilder& AddExtraParam(const std::string& key, Engine::Json value);
    AdEventParamsBuilder& AddExtraParams(const Engine::Json& extraParams);
    AdEventParamsBuilder& SetExtraParams(const Engine::Json& extraParams);

    AdEventParams Build() const { return params; }

private:
    AdEventParams params{"", "0"};
};

}  // namespace Korvin::Ads

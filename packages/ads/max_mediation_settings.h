/*
 * Holds the mediation SDK's key, the ids for both platforms and a debugger switch, and trims the
 * texts on loading.
 */
#pragma once

#include <string>

#include "engine/core/strings.h"
#include "packages/ads/ad_mediation.h"

namespace Korvin::Ads {

struct MaxMediationSettings : MediationSettings<MaxMediationSettings> {
    // Pasted keys and ids tend to bring white space along.
    void OnLoad() {
        // Works through pointers, so that the fields themselves change: " abc " becomes "abc". A
        // new text field has to join this list to be trimmed.
        for (std::string* text : {&maxSdkKey, &admobAppIdAndroid, &admobAppIdIOS, &bannerAdUnitIdAndroid,
                                  &interstitialAdUnitIdAndroid, &rewardVideoAdUnitIdAndroid,
                                  &bannerAdUnitIdIOS, &interstitialAdUnitIdIOS, &rewardVideoAdUnitIdIOS}) {
            *text = std::string(Engine::Trim(*text));
        }
    }

    // Never logged.
    std::string maxSdkKey;
    std::string admobAppIdAndroid, admobAppIdIOS;
    std::string bannerAdUnitIdAndroid, interstitialAdUnitIdAndroid, rewardVideoAdUnitIdAndroid;
    std::string bannerAdUnitIdIOS, interstitialAdUnitIdIOS, rewardVideoAdUnitIdIOS;
    bool enableCreativeDebuggerOnProdEnv = false;
};
// Names the fields for reflection; one left out is not seen by code that works from this
// description.
BOOST_DESCRIBE_STRUCT(MaxMediationSettings, (),
                      (maxSdkKey, admobAppIdAndroid, admobAppIdIOS, bannerAdUnitIdAndroid,
                       interstitialAdUnitIdAndroid, rewardVideoAdUnitIdAndroid, bannerAdUnitIdIOS,
                       interstitialAdUnitIdIOS, rewardVideoAdUnitIdIOS, enableCreativeDebuggerOnProdEnv))

}  // namespace Korvin::Ads

// An adapter over one mediation SDK. Every callback may be empty, and is called exactly once.
#pragma once

#include <functional>
#include <string>

#include "packages/ads/ad_event_params.h"
#include "packages/settings-assets/zombie_object.h"

namespace Korvin::Ads {

enum class BannerType { SmartBanner, AnchoredAdaptive };

enum class AdPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// Hears the outcome of the next load of its kind, whichever request caused that.
using LoadCallback = std::function<void(bool)>;

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual std::string MediationName() const = 0;
    // Whether the SDK has reported that it is ready.
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;

    virtual void LoadBanner(LoadCallback loadCallback) = 0;
    virtual void LoadBanner(BannerType bannerType, AdPosition position, LoadCallback loadCallback) = 0;
    virtual void LoadBanner(BannerType bannerType, float x, float y, LoadCallback loadCallback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    // A show that cannot start, since nothing is ready or one of its kind runs, is answered at once.
    virtual void LoadInterstitial(LoadCallback loadCallback) = 0;
    virtual bool CanShowInterstitial() const = 0;
    virtual void ShowInterstitial(const AdEventParams& adEventParams, std::function<void()> onClosed) = 0;

    virtual void LoadRewardVideo(LoadCallback loadCallback) = 0;
    virtual bool CanShowRewardVideo() const = 0;
    virtual void ShowRewardVideo(const AdEventParams& adEventParams,
                                 std::function<void(bool)> onRewarded) = 0;
};

// The base of an adapter's settings.
template <class T>
struct MediationSettings : ZombieObject<T> {};

}  // namespace Korvin::Ads

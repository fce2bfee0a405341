// The game's one way to adverts. It keeps no state of its own: see IAdMediation for each operation.
#pragma once

#include <memory>

#include "packages/ads/action_manager.h"
#include "packages/ads/ad_mediation.h"

namespace Korvin::Ads {

class AdManager {
public:
    // Replaces an adapter whose SDK has not reported yet; after that report it only warns.
    static void Initialize(std::unique_ptr<IAdMediation> adMediation);
    static bool Exists();
    static bool IsInitialized();
    // Throws InvalidOperationException before Initialize.
    static AdManager& Instance();

    std::string MediationName() const { return adMediation->MediationName(); }
    void SetViewLockEvents(Action lockEvent, Action unlockEvent);
    // Deprecated: it only warns.
    void SetUserPrivacyCollection(bool isEnableUserPrivacyCollection, const std::string& regionCode);

    void LoadBanner(LoadCallback loadCallback) { adMediation->LoadBanner(std::move(loadCallback)); }
    void LoadBanner(BannerType bannerType, AdPosition position, LoadCallback loadCallback) {
        adMediation->LoadBanner(bannerType, position, std::move(loadCallback));
    }
    void LoadBanner(BannerType bannerType, float x, float y, LoadCallback loadCallback) {
        adMediation->LoadBanner(bannerType, x, y, std::move(loadCallback));
    }
    void ShowBanner() { adMediation->ShowBanner(); }
    void HideBanner() { adMediation->HideBanner(); }
    void DestroyBanner() { adMediation->DestroyBanner(); }

    void LoadInterstitial(LoadCallback loadCallback) {
        adMediation->LoadInterstitial(std::move(loadCallback));
    }
    bool CanShowInterstitial() const { return adMediation->CanShowInterstitial(); }
    void ShowInterstitial(const AdEventParams& adEventParams, Action onClosed) {
        adMediation->ShowInterstitial(adEventParams, std::move(onClosed));
    }

    void LoadRewardVideo(LoadCallback loadCallback) { adMediation->LoadRewardVideo(std::move(loadCallback)); }
    bool CanShowRewardVideo() const { return adMediation->CanShowRewardVideo(); }
    void ShowRewardVideo(const AdEventParams& adEventParams, std::function<void(bool)> onRewarded) {
        adMediation->ShowRewardVideo(adEventParams, std::move(onRewarded));
    }

private:
    explicit AdManager(std::unique_ptr<IAdMediation> adMediation) : adMediation(std::move(adMediation)) {}

    std::unique_ptr<IAdMediation> adMediation;
};

}  // namespace Korvin::Ads

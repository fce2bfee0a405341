// The adapter over the mediation SDK. It loads again, with a doubling wait, after every failure and every
// show, and runs at most one show of each kind. Its subscriptions and timers end with it.
#pragma once

#include "packages/ads/ad_callbacks.h"
#include "packages/ads/ad_event_logger.h"
#include "packages/ads/ad_mediation.h"
#include "packages/ads/disposable_event_observer.h"

namespace Korvin::Ads {

class MaxMediation final : public IAdMediation, public Engine::Object {
public:
    static constexpr int MinReloadDelayMs = 2000, LimitReloadDelayMs = 30000;

    MaxMediation();

    std::string MediationName() const override { return "MaxMediation"; }
    bool IsInitialized() const override { return isInitialized; }
    // Without its settings it logs an error and stays uninitialised.
    void Initialize() override;

    void LoadBanner(LoadCallback loadCallback) override;
    void LoadBanner(BannerType bannerType, AdPosition position, LoadCallback loadCallback) override;
    void LoadBanner(BannerType bannerType, float x, float y, LoadCallback loadCallback) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

    void LoadInterstitial(LoadCallback loadCallback) override;
    bool CanShowInterstitial() const override;
    void ShowInterstitial(const AdEventParams& adEventParams, std::function<void()> onClosed) override;
    bool IsInInterstitialAdShowProcess() const { return !interstitial.ShowId.empty(); }

    void LoadRewardVideo(LoadCallback loadCallback) override;
    bool CanShowRewardVideo() const override;
    void ShowRewardVideo(const AdEventParams& adEventParams, std::function<void(bool)> onRewarded) override;
    bool IsInRewardAdShowProcess() const { return !rewardVideo.ShowId.empty(); }

    // Anything unknown is the bottom centre.
    static Sdk::BannerPosition ConvertToBannerPosition(AdPosition adPosition);
    static Engine::Json ConvertAdInfoToExtraParams(const std::optional<Sdk::AdInfo>& adInfo);

private:
    struct Kind {
        const char* AdType;
        // Asks the SDK for the next advert.
        std::function<void()> Load;
        std::string AdUnitId;
        int ReloadDelayMs = MinReloadDelayMs;
    };

    struct FullScreenKind : Kind {
        // How the log names it: "{Name} Ad, Closed", "Could not show {Noun}".
        std::string Name, Noun;
        const char* ErrorLine;
        // Empty while no show runs.
        std::string ShowId;
    };

    struct Show {
        AdEventParams Params;
        std::function<void(bool)> OnEnded;
        bool HasReceivedReward = false;
    };

    using Reaction = std::function<void(const MaxSdkEventParams&)>;

    void Listen(Sdk::AdReports::Report& report, std::string_view purpose, Reaction reaction);
    void BindLoadReports(Kind& kind, Sdk::AdReports& reports, AdCallbacks::BannerHubs& hubs);
    void BindShowReports(FullScreenKind& kind, Sdk::AdReports& reports, AdCallbacks::InterstitialHubs& hubs);
    void OnSdkInitialized();

    void AnswerNextLoad(AdCallbacks::BannerHubs& hubs, LoadCallback loadCallback);
    void Reload(Kind& kind, bool successLoad);

    // False when the show was refused, and so has been answered.
    bool BeginShow(FullScreenKind& kind, bool isReady, Show show);
    void Expect(FullScreenKind& kind, const std::string& report, Reaction reaction);
    void EndShow(FullScreenKind& kind, const Show& show, bool rewarded);

    bool isInitialized = false;
    DisposableEventObserver disposableEventObserver;
    MaxEventBinder eventBinder;
    Kind banner;
    FullScreenKind interstitial, rewardVideo;
};

}  // namespace Korvin::Ads

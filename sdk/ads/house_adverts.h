// The stand-in for the mediation SDK. It shows the game's own tips in place of adverts, and needs no network.
#pragma once

#include "engine/core/task.h"
#include "engine/ui/rect_transform.h"
#include "sdk/ads/mediation_sdk.h"

namespace Sdk {

class HouseAdverts final : public MediationSdk, public Engine::Object {
public:
    // Screens keep a strip of this height free at the bottom.
    static constexpr float BannerHeight = 68;
    static constexpr int RewardedSeconds = 4;

    // What tests and scenarios can make go wrong.
    enum class Condition { Normal, NoFill, DisplayFailure, EarlyClose };
    Condition CurrentCondition = Condition::Normal;

    // The flags as they were last set. House adverts are the same for everyone.
    bool HasUserConsent = false, DoNotSell = false, IsCreativeDebuggerEnabled = false, HasSdkKey = false;

    ~HouseAdverts() override { DestroyBanner({}); }

    void SetHasUserConsent(bool hasConsent) override { HasUserConsent = hasConsent; }
    void SetDoNotSell(bool doNotSell) override { DoNotSell = doNotSell; }
    void SetCreativeDebuggerEnabled(bool enabled) override { IsCreativeDebuggerEnabled = enabled; }
    void SetSdkKey(const std::string& key) override { HasSdkKey = !key.empty(); }
    void InitializeSdk() override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void CreateBanner(const std::string& adUnitId, float x, float y) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    void LoadInterstitial(const std::string& adUnitId) override { Load(interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string&) const override { return interstitial.IsReady; }
    void ShowInterstitial(const std::string& adUnitId) override { Show(interstitial, adUnitId); }

    void LoadRewardedAd(const std::string& adUnitId) override { Load(rewarded, adUnitId); }
    bool IsRewardedAdReady(const std::string&) const override { return rewarded.IsReady; }
    void ShowRewardedAd(const std::string& adUnitId) override { Show(rewarded, adUnitId); }

private:
    struct Slot {
        AdReports& Reports;
        const char* Format;
        bool IsReady = false;
    };

    // Runs the work at the start of the next frame.
    void Soon(std::function<void()> work);
    void Load(Slot& slot, const std::string& adUnitId);
    void Show(Slot& slot, const std::string& adUnitId);
    Engine::Task<> Play(Slot* shown, AdReport report);
    void PlaceBanner(const std::string& adUnitId, Engine::Alignment anchor, Engine::Vec2 offset);
    void RefreshBanner();
    AdReport ReportOf(const Slot& slot, const std::string& adUnitId) const;

    Slot banner{Banner, "BANNER"}, interstitial{Interstitial, "INTER"}, rewarded{Rewarded, "REWARDED"};
    Engine::Handle<Engine::Node> bannerNode;
    bool isBannerWanted = false;
    bool isStarting = false;
    int advertsShown = 0;
};

}  // namespace Sdk

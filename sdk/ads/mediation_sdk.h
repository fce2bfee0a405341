// The advert mediation SDK. Its reports come on the main thread, and never from inside a call.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "sdk/replaceable.h"

namespace Sdk {

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct AdInfo {
    std::string AdUnitIdentifier, AdFormat, CreativeIdentifier;
    double Revenue = 0;
    std::string NetworkName, NetworkPlacement, RevenuePrecision;
    bool operator==(const AdInfo&) const = default;
};

struct AdErrorInfo {
    int Code = 0;
    std::string Message;
    bool operator==(const AdErrorInfo&) const = default;
};

struct AdReward {
    std::string Label;
    int Amount = 0;
    bool operator==(const AdReward&) const = default;
};

// What a report does not give stays empty.
struct AdReport {
    std::string AdUnitId;
    std::optional<Sdk::AdInfo> AdInfo;
    std::optional<AdReward> Reward;
    std::optional<AdErrorInfo> ErrorInfo;
    bool operator==(const AdReport&) const = default;
};

// The reports about one kind of advert. A show ends with either DisplayFailed or Hidden.
struct AdReports {
    using Report = Engine::Event<const AdReport&>;
    Report Loaded, LoadFailed, Displayed, DisplayFailed, RevenuePaid, Clicked, ReceivedReward, Hidden;
};

class MediationSdk : public Replaceable<MediationSdk> {
public:
    static std::unique_ptr<MediationSdk> CreateStandIn();

    Engine::Event<> Initialized;
    AdReports Banner, MediumRectangle, Interstitial, Rewarded;

    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    // At a point of the screen, from its top left corner.
    virtual void CreateBanner(const std::string& adUnitId, float x, float y) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace Sdk

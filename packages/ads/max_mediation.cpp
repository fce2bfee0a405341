/*
 * Turns the mediation SDK's reports into hub events, analytics entries and answers to callers.
 * Initialize binds the listeners and starts the SDK, whose answer sets off the first full-screen
 * loads. After that a failed load, or a full-screen advert that was displayed or failed to
 * display, leads through the hubs to Reload, which loads again later. A full-screen show runs from
 * BeginShow to EndShow: its ShowId marks the kind as busy and is also the group under which its
 * handlers wait in disposableEventObserver.
 */
#include "packages/ads/max_mediation.h"

#include "engine/core/format.h"
#include "engine/core/uuid.h"
#include "packages/ads/korvin_ads_klog.h"
#include "packages/ads/max_mediation_settings.h"
#include "packages/configuration/korvin_config.h"

namespace Korvin::Ads {

using namespace Engine;
using namespace AdEventLogger;

namespace {

Sdk::MediationSdk& TheSdk() {
    return Sdk::MediationSdk::Instance();
}

// For example, "Reward" and "Hidden" give "HandleReward_OnAdHiddenEvent". BindShowReports and
// Expect must both build their names here, since the observer matches them as text.
std::string HandlerName(const std::string& kindName, const std::string& report) {
    return Format("Handle{0}_OnAd{1}Event", kindName, report);
}

// Both parameters are added even without an error, then as null, so a failure entry keeps the same
// keys.
AdEventParams WithError(const AdEventParams& params, const std::optional<Sdk::AdErrorInfo>& error) {
    return AdEventParamsBuilder::Form(params)
        .AddExtraParam(ParameterName_ErrorCode, error ? Json(error->Code) : Json())
        .AddExtraParam(ParameterName_ErrorMessage, error ? Json(error->Message) : Json())
        .Build();
}

}  // namespace

// The loaders pass an empty callback, which AnswerNextLoad ignores, so a retry answers no caller.
// Name goes into log lines and handler names alike.
MaxMediation::MaxMediation()
    : banner{AdType_Banner, [this] { LoadBanner({}); }},
      interstitial{{AdType_Interstitial, [this] { LoadInterstitial({}); }},
                   "Interstitial",
                   "interstitial",
                   "Interstitial Ad, ErrorCode: {0} ErrorMsg: ${1}"},
      rewardVideo{{AdType_RewardVideo, [this] { LoadRewardVideo({}); }},
                  "Reward",
                  "reward video",
                  "Reward Ad, ErrorCode: ${0} ErrorMsg: ${1}"} {
    const auto settings = MaxMediationSettings::GetOrLoad();
    if (!settings) return;
    constexpr bool IsIOS = KorvinConfig::Platform::IsIOS;
    banner.AdUnitId = IsIOS ? settings->bannerAdUnitIdIOS : settings->bannerAdUnitIdAndroid;
    interstitial.AdUnitId = IsIOS ? settings->interstitialAdUnitIdIOS : settings->interstitialAdUnitIdAndroid;
    rewardVideo.AdUnitId = IsIOS ? settings->rewardVideoAdUnitIdIOS : settings->rewardVideoAdUnitIdAndroid;
}

// ---- Start

void MaxMediation::Initialize() {
    if (isInitialized) return KorvinAdsKLog::Info("Already Initialized");
    const auto settings = MaxMediationSettings::GetOrLoad();
    if (!settings)
        return KorvinAdsKLog::Error("MaxMediationSettings.json is missing, so there will be no adverts.");

    Sdk::MediationSdk& sdk = TheSdk();
    sdk.Initialized.Remove(*this);
    sdk.Initialized.Add(*this, [this] { OnSdkInitialized(); });
    BindLoadReports(banner, sdk.Banner, AdCallbacks::Banner);
    BindLoadReports(interstitial, sdk.Interstitial, AdCallbacks::Interstitial);
    BindLoadReports(rewardVideo, sdk.Rewarded, AdCallbacks::RewardVideo);
    // Banners have no show to log their clicks, so this listener does it; full-screen clicks are
    // logged as conversions by BeginShow.
    Listen(sdk.Banner.Clicked, "analytics",
           [](const auto&) { SendAdEventLog(EventName_Click, AdType_Banner, {}); });
    Listen(sdk.Rewarded.ReceivedReward, "hub",
           [](const auto&) { AdCallbacks::RewardVideo.OnReceivedRewardEvent.Raise(); });
    eventBinder.BindAdImpressionEvents();
    BindShowReports(rewardVideo, sdk.Rewarded, AdCallbacks::RewardVideo);
    BindShowReports(interstitial, sdk.Interstitial, AdCallbacks::Interstitial);

    if (KorvinConfig::Env::IsProduction)
        sdk.SetCreativeDebuggerEnabled(settings->enableCreativeDebuggerOnProdEnv);
    sdk.SetDoNotSell(false);
    sdk.SetSdkKey(settings->maxSdkKey);
    // Comes last: the listeners, the key and the flags must be in place before the SDK starts and
    // reports.
    sdk.InitializeSdk();
}

// A listener is known by its owner and purpose, so "hub" and "show" can share one report, while
// binding the same purpose again replaces the earlier reaction.
void MaxMediation::Listen(Sdk::AdReports::Report& report, std::string_view purpose, Reaction reaction) {
    report.Remove(*this, purpose);
    report.Add(*this, std::move(reaction), purpose);
}

// The reactions keep references to the kind and the hubs, so both must outlive them. A load
// belongs to no show, hence the empty analytics parameters.
void MaxMediation::BindLoadReports(Kind& kind, Sdk::AdReports& reports, AdCallbacks::BannerHubs& hubs) {
    Listen(reports.Clicked, "hub", [&](const auto&) { hubs.OnClickedEvent.Raise(); });
    Listen(reports.Loaded, "hub", [&](const auto&) {
        hubs.OnLoadedEvent.Raise(true);
        SendAdEventLog(EventName_Load, kind.AdType, {});
    });
    Listen(reports.LoadFailed, "hub", [&](const MaxSdkEventParams& report) {
        hubs.OnLoadedEvent.Raise(false);
        SendAdEventLog(EventName_Failed, kind.AdType, WithError({}, report.ErrorInfo));
    });
    hubs.OnLoadedEvent.Add(*this, [this, &kind](bool successLoad) { Reload(kind, successLoad); });
}

void MaxMediation::BindShowReports(FullScreenKind& kind, Sdk::AdReports& reports,
                                   AdCallbacks::InterstitialHubs& hubs) {
    Listen(reports.Displayed, "hub", [&](const auto&) { hubs.OnDisplayedEvent.Raise(true); });
    Listen(reports.DisplayFailed, "hub", [&](const auto&) { hubs.OnDisplayedEvent.Raise(false); });
    Listen(reports.Hidden, "hub", [&](const auto&) { hubs.OnDismissedEvent.Raise(); });
    // Shown or not, that advert is used up.
    hubs.OnDisplayedEvent.Add(*this, [this, &kind](bool) { Reload(kind, false); });

    // These listeners only forward reports by handler name. With no show running, no handler is
    // subscribed under that name and the report goes no further.
    const std::pair<Sdk::AdReports::Report&, const char*> showReports[] = {
        {reports.DisplayFailed, "DisplayFailed"},
        {reports.Displayed, "Displayed"},
        {reports.ReceivedReward, "ReceivedReward"},
        {reports.RevenuePaid, "RevenuePaid"},
        {reports.Clicked, "Clicked"},
        {reports.Hidden, "Hidden"}};
    for (const auto& [report, name] : showReports) {
        Listen(report, "show", [this, handler = HandlerName(kind.Name, name)](const MaxSdkEventParams& args) {
            disposableEventObserver.Notify(handler, args);
        });
    }
}

void MaxMediation::OnSdkInitialized() {
    // Set before the event, so that a listener that asks IsInitialized or a CanShow method sees
    // the new state.
    isInitialized = true;
    AdCallbacks::OnInitializedEvent.Raise(true);
    // The banner is left out: its first load waits for a LoadBanner call. A kind without an id is
    // skipped.
    for (const Kind* kind : {&interstitial, &rewardVideo}) {
        if (!kind->AdUnitId.empty()) kind->Load();
    }
}

// ---- Loading

void MaxMediation::AnswerNextLoad(AdCallbacks::BannerHubs& hubs, LoadCallback loadCallback) {
    if (!loadCallback) return;
    // A fresh key lets several callers wait at once and remove just their own listener. Two calls
    // made before the SDK reports are both answered by that one report.
    const std::string key = NewUuid();
    hubs.OnLoadedEvent.Add(
        *this,
        [this, &hubs, key, loadCallback](bool successLoad) {
            hubs.OnLoadedEvent.Remove(*this, key);
            loadCallback(successLoad);
        },
        key);
}

// Failures in a row wait 2000, 4000, 8000, 16000 and then 30000 ms, as 32000 is cut to the limit.
// A show also passes false, so it moves the wait up one step until a successful load resets it.
void MaxMediation::Reload(Kind& kind, bool successLoad) {
    if (successLoad) {
        kind.ReloadDelayMs = MinReloadDelayMs;
        return;
    }
    KorvinAdsKLog::Info(Format("ReloadDelayMs: {0}", kind.ReloadDelayMs));
    // The kind lives inside the adapter, so the handle has to be checked before the kind is
    // touched.
    ActionManager::Instance().EnqueueWithDelay(kind.ReloadDelayMs, [adapter = Handle(this), &kind] {
        if (adapter) kind.Load();
    });
    kind.ReloadDelayMs = std::min(LimitReloadDelayMs, 2 * kind.ReloadDelayMs);
}

void MaxMediation::LoadInterstitial(LoadCallback loadCallback) {
    AnswerNextLoad(AdCallbacks::Interstitial, std::move(loadCallback));
    TheSdk().LoadInterstitial(interstitial.AdUnitId);
}

void MaxMediation::LoadRewardVideo(LoadCallback loadCallback) {
    AnswerNextLoad(AdCallbacks::RewardVideo, std::move(loadCallback));
    TheSdk().LoadRewardedAd(rewardVideo.AdUnitId);
}

// ---- The banner

void MaxMediation::LoadBanner(LoadCallback loadCallback) {
    LoadBanner(BannerType::SmartBanner, AdPosition::BottomCenter, std::move(loadCallback));
}

void MaxMediation::LoadBanner(BannerType, AdPosition position, LoadCallback loadCallback) {
    AnswerNextLoad(AdCallbacks::Banner, std::move(loadCallback));
    TheSdk().CreateBanner(banner.AdUnitId, ConvertToBannerPosition(position));
}

void MaxMediation::LoadBanner(BannerType, float x, float y, LoadCallback loadCallback) {
    AnswerNextLoad(AdCallbacks::Banner, std::move(loadCallback));
    TheSdk().CreateBanner(banner.AdUnitId, x, y);
}

void MaxMediation::ShowBanner() {
    TheSdk().ShowBanner(banner.AdUnitId);
}
void MaxMediation::HideBanner() {
    TheSdk().HideBanner(banner.AdUnitId);
}
void MaxMediation::DestroyBanner() {
    TheSdk().DestroyBanner(banner.AdUnitId);
}

Sdk::BannerPosition MaxMediation::ConvertToBannerPosition(AdPosition adPosition) {
    const bool isKnown = adPosition >= AdPosition::TopLeft && adPosition <= AdPosition::BottomRight;
    // The cast keeps the number, so both enums must number the positions from TopLeft to
    // BottomRight alike.
    return isKnown ? static_cast<Sdk::BannerPosition>(adPosition) : Sdk::BannerPosition::BottomCenter;
}

// ---- Full-screen shows

bool MaxMediation::CanShowInterstitial() const {
    return isInitialized && TheSdk().IsInterstitialReady(interstitial.AdUnitId);
}

bool MaxMediation::CanShowRewardVideo() const {
    return isInitialized && TheSdk().IsRewardedAdReady(rewardVideo.AdUnitId);
}

void MaxMediation::ShowInterstitial(const AdEventParams& adEventParams, std::function<void()> onClosed) {
    // The wrapper drops the result and tolerates an empty onClosed, since OnEnded is called
    // without a check.
    const auto onEnded = [onClosed = std::move(onClosed)](bool) {
        if (onClosed) onClosed();
    };
    if (BeginShow(interstitial, CanShowInterstitial(), {adEventParams, onEnded})) {
        TheSdk().ShowInterstitial(interstitial.AdUnitId);
    }
}

void MaxMediation::ShowRewardVideo(const AdEventParams& adEventParams, std::function<void(bool)> onRewarded) {
    if (!onRewarded) onRewarded = [](bool) {};
    if (BeginShow(rewardVideo, CanShowRewardVideo(), {adEventParams, std::move(onRewarded)})) {
        TheSdk().ShowRewardedAd(rewardVideo.AdUnitId);
    }
}

// Prepares a show; the caller asks the SDK for it only on true. For a reward video, Displayed,
// ReceivedReward and Hidden end in OnEnded(true), while Displayed and Hidden alone, or
// DisplayFailed, end in OnEnded(false).
bool MaxMediation::BeginShow(FullScreenKind& kind, bool isReady, Show newShow) {
    if (!isReady || !kind.ShowId.empty()) {
        KorvinAdsKLog::Warning((isReady ? "Already showing " : "Could not show ") + kind.Noun);
        newShow.OnEnded(false);
        return false;
    }
    // Comes before the Expect calls, which subscribe under this id. EndShow clears it and undoes
    // the view lock.
    kind.ShowId = NewUuid();
    AdCallbacks::OnLockView();

    // Shared because the handlers outlive this call: ReceivedReward sets a flag that Hidden reads
    // later.
    const auto show = std::make_shared<Show>(std::move(newShow));
    const auto say = [&kind](const char* what) { KorvinAdsKLog::Info(kind.Name + " Ad, " + what); };
    Expect(kind, "DisplayFailed", [=, this, &kind](const MaxSdkEventParams& report) {
        say("Show Failed");
        // The default values serve the log line only; analytics gets the optional itself and
        // records null when there is no error.
        const Sdk::AdErrorInfo error = report.ErrorInfo.value_or(Sdk::AdErrorInfo{});
        KorvinAdsKLog::Verbose(Format(kind.ErrorLine, error.Code, error.Message));
        SendAdEventLog(EventName_Failed, kind.AdType, WithError(show->Params, report.ErrorInfo));
        EndShow(kind, *show, false);
    });
    Expect(kind, "Displayed", [=, &kind](const auto&) {
        say("Show Success");
        SendAdEventLog(EventName_Show, kind.AdType, show->Params);
    });
    if (&kind == &rewardVideo) {
        Expect(kind, "ReceivedReward", [=](const auto&) {
            show->HasReceivedReward = true;
            say("Reward Granted");
        });
    }
    // Completed is logged on the revenue report, not on closing, and carries the advert's details
    // besides the show's parameters.
    Expect(kind, "RevenuePaid", [=, &kind](const MaxSdkEventParams& report) {
        say("Revenue Paid");
        SendAdEventLog(EventName_Completed, kind.AdType,
                       AdEventParamsBuilder::Form(show->Params)
                           .AddExtraParams(ConvertAdInfoToExtraParams(report.AdInfo))
                           .Build());
    });
    Expect(kind, "Clicked", [=, &kind](const auto&) {
        say("Conversion");
        SendAdEventLog(EventName_Conversion, kind.AdType, show->Params);
    });
    Expect(kind, "Hidden", [=, this, &kind](const auto&) {
        say("Closed");
        EndShow(kind, *show, show->HasReceivedReward);
    });
    return true;
}

void MaxMediation::Expect(FullScreenKind& kind, const std::string& report, Reaction reaction) {
    disposableEventObserver.Subscribe(kind.ShowId, HandlerName(kind.Name, report),
                                      [&kind, reaction = std::move(reaction)](
                                          const DisposableEventHandler& self, const MaxSdkEventParams& args) {
                                          // The observer picks handlers at once but runs them from
                                          // a queue, so this one may run after its show has ended
                                          // or another has begun; the ids then differ.
                                          if (self.GroupId != kind.ShowId) return;
                                          // A report is meant to be handled once in a show, so the
                                          // handler leaves before it reacts.
                                          self.Unsubscribe();
                                          reaction(args);
                                      });
}

// Because ShowId is still set during OnEnded, a show of the same kind started from that callback
// is refused. The exchange then clears the id and hands over the old one, which drops the group's
// remaining handlers.
void MaxMediation::EndShow(FullScreenKind& kind, const Show& show, bool rewarded) {
    // The show still counts as running during the callback, and ends even if that throws.
    const Subscription ending(
        [this, &kind] { disposableEventObserver.Unsubscribe(std::exchange(kind.ShowId, {})); });
    AdCallbacks::OnUnlockView();
    show.OnEnded(rewarded);
}

Json MaxMediation::ConvertAdInfoToExtraParams(const std::optional<Sdk::AdInfo>& adInfo) {
    if (!adInfo) return Json::object();
    return {{"adunit_id", adInfo->AdUnitIdentifier},     {"adunit_format", adInfo->AdFormat},
            {"creative_id", adInfo->CreativeIdentifier}, {"publisher_revenue", adInfo->Revenue},
            {"network_name", adInfo->NetworkName},       {"network_placement_id", adInfo->NetworkPlacement},
            {"precision", adInfo->RevenuePrecision}};
}

}  // namespace Korvin::Ads

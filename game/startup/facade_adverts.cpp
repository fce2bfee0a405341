/*
 * Decides when banners, interstitials and reward videos may appear, and hands the permitted ones
 * to AdManager once it has been initialised. Banners and the two stage-end interstitials pass
 * AllowsUnaskedAdverts first; after that a clear is weighed by progress, a fail by attendance and
 * by the time since the last interstitial. Reward videos are asked for by the player, so they skip
 * those checks and report through a callback. When no interstitial or video is ready, a toast says
 * so and a load is requested for a later attempt.
 */
#include "engine/scene/frame_loop.h"
#include "game/common/localization/localization_manager.h"
#include "game/common/util.h"
#include "game/data/player/game_data_manager.h"
#include "game/startup/event_log_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/ui/popups/popup_manager.h"
#include "packages/ads/ad_manager.h"
#include "packages/ads/max_mediation.h"
#include "packages/user-agreement/user_agreement_manager.h"
#include "sdk/ads/mediation_sdk.h"

namespace Brackmoor::Game {
namespace {

using Data::GameDataManager;
using Korvin::Ads::AdManager;

// Measured in server time. The comparison is strict, so a gap of exactly 90 seconds is still too
// short.
constexpr double SecondsBetweenInterstitials = 90;

// The first day is free of the adverts that the player does not ask for.
bool AllowsUnaskedAdverts() {
    return GameDataManager::AttendenceCount() > 1 && !GameDataManager::SkipAd();
}

bool Chance(int percent) {
    return Util::GetRandom(0, 100) < percent;
}

// The odds rise in steps: 14 cleared stages give 0, 15 give 25, 25 give 50, and from 35 on the
// figure is 100.
int InterstitialChanceAfterClear(int clearedStages) {
    if (clearedStages < 15) return 0;
    if (clearedStages < 25) return 25;
    return clearedStages < 35 ? 50 : 100;
}

void SayNoAdvertIsReady() {
    PopupManager::Instance().ShowToast(Localize("Game_Toast_03"));
}

Korvin::Ads::AdEventParams ParamsOf(const std::string& placement) {
    return {placement, "0"};
}

}  // namespace

void KorvinPackageManager::InitializeAdManager() {
    if (AdManager::IsInitialized()) return;
    // Consent goes in before the mediation starts, so its first requests already follow the
    // player's answer.
    ApplyAdConsent();
    AdManager::Initialize(std::make_unique<Korvin::Ads::MaxMediation>());
}

void KorvinPackageManager::ApplyAdConsent() {
    namespace Consent = Korvin::Policies::UserAgreement::UserAgreementManager;
    // Both permissions are needed: authorised tracking with personalised adverts refused still
    // sets the flag to false.
    Sdk::MediationSdk::Instance().SetHasUserConsent(
        Consent::AttService().IsTrackingAuthorized() &&
        Consent::UmpService().ConsentResult().CanShowPersonalizedAds);
}

void KorvinPackageManager::LoadBanner() {
    if (!AdManager::Exists()) return;
    AdManager::Instance().LoadBanner(Korvin::Ads::BannerType::SmartBanner,
                                     Korvin::Ads::AdPosition::BottomCenter, {});
}

void KorvinPackageManager::ShowBanner() {
    if (!AllowsUnaskedAdverts() || !AdManager::Exists()) return;
    LoadBanner();
    AdManager::Instance().ShowBanner();
}

void KorvinPackageManager::HideBanner() {
    if (AdManager::Exists()) AdManager::Instance().HideBanner();
}

void KorvinPackageManager::LoadInterstitial() {
    if (AdManager::IsInitialized()) AdManager::Instance().LoadInterstitial({});
}

bool KorvinPackageManager::PossibleInterstitial() {
    // MinValue stands for no interstitial yet in this run, so the first one need not wait.
    return LastTimeShowIntersitial == DateTime::MinValue() ||
           (Util::GetServerTime() - LastTimeShowIntersitial).TotalSeconds() > SecondsBetweenInterstitials;
}

void KorvinPackageManager::ShowInterstitial(const std::string& placement) {
    if (!AdManager::IsInitialized() || !AdManager::Instance().CanShowInterstitial()) {
        SayNoAdvertIsReady();
        LoadInterstitial();
        return;
    }
    AdManager::Instance().ShowInterstitial(ParamsOf(placement), [] {
        // Subscribed once, at the first callback. Clearing the time when the frame loop stops
        // keeps a later run in the same process from inheriting the wait.
        static const Subscription forgetting =
            FrameLoop::Stopped().Subscribe([] { LastTimeShowIntersitial = DateTime::MinValue(); });
        LastTimeShowIntersitial = Util::GetServerTime();
    });
}

void KorvinPackageManager::ShowInterstitialByClear() {
    if (!AllowsUnaskedAdverts()) return;
    // The 90-second gap is not tested here, but the advert still records its time and so can hold
    // back the next one after a fail.
    if (Chance(InterstitialChanceAfterClear(GameDataManager::GetCountClearStage(true))))
        ShowInterstitial("stage clear");
}

void KorvinPackageManager::ShowInterstitialByFail() {
    if (!AllowsUnaskedAdverts() || !PossibleInterstitial()) return;
    const int days = GameDataManager::AttendenceCount();
    // Attendance is at least 2 here, so the odds start at 15 * 2 + 20 = 50 and reach 95 on day 5.
    // From day 6 no draw is made.
    if (days > 5 || Chance(15 * days + 20)) ShowInterstitial("stage fail");
}

void KorvinPackageManager::LoadRewardVideo() {
    if (AdManager::IsInitialized()) AdManager::Instance().LoadRewardVideo({});
}

void KorvinPackageManager::ShowRewardVideo(Callback callback, const std::string& placement) {
    EventLogManager::SendEventLog_AdClick(placement);
    // Players exempt from reward adverts get the reward at once; no video is counted as watched.
    if (GameDataManager::SkipRewardAd()) {
        if (callback) callback(true);
        return;
    }
    if (!AdManager::IsInitialized() || !AdManager::Instance().CanShowRewardVideo()) {
        SayNoAdvertIsReady();
        LoadRewardVideo();
        return;
    }
    // Raised before the call, so that a result arriving during it still leaves the flag lowered.
    tryShowRewardVideo = true;
    AdManager::Instance().ShowRewardVideo(ParamsOf(placement),
                                          [callback = std::move(callback)](bool rewarded) {
                                              tryShowRewardVideo = false;
                                              GameDataManager::AddWatchedAds();
                                              if (callback) callback(rewarded);
                                          });
}

}  // namespace Brackmoor::Game

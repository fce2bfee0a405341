// The game's one door to the service packages. It adds the game's own decisions: which popup follows which
// result, and when an advert is due. Exceptions of the packages pass through to the caller.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "game/common/prelude.h"
#include "game/data/player/db_item.h"
#include "game/data/rows.h"
#include "packages/account/auth_account_service.h"

namespace Brackmoor::Game {

class KorvinPackageManager {
public:
    using EResultCode = Korvin::Account::EResultCode;
    using PlatformType = Korvin::Account::AuthPlatformType;
    using PlatformAuthenticateResult = Korvin::Auth::PlatformAuthenticateResult;
    using Callback = std::function<void(bool)>;

    KorvinPackageManager() = delete;

    // ---- Consent (facade_consent.cpp)

    // False stops the start-up: a popup is then on screen, or the title is being reloaded.
    static Task<bool> InitializeAgreement();
    static Task<> CheckUMPATT();
    static Task<bool> CheckUserAgreement();
    static void OnClickShowTermsOfService();
    static void OnClickShowPrivacyPolicy();

    // ---- Accounts (facade_accounts.cpp)

    // Empty when nobody is signed in.
    static std::string AccountId();
    // What the account is shown as linked to.
    static PlatformType AuthPlatformType();
    // Makes the next title wait at the sign-in buttons.
    static inline bool Logout = false;

    static Task<> InitializeLogin();
    static Task<EResultCode> LoginPlatform(PlatformType type);
    static Task<> LogoutPlatform();
    static Task<bool> DeleteAccount();
    static Task<Korvin::Account::LinkPlatformResult> LinkPlatform(PlatformType type);
    // The two ways on from a link to a platform account that is taken: keep this account, or switch to that.
    static Task<bool> TransferPlatform(PlatformAuthenticateResult result);
    static Task<bool> LoginPreAccount(PlatformAuthenticateResult result);
    static Task<> RefreshPlatformType();

    // ---- The backend, the tables and the platform's store (facade_backend.cpp)

    static Task<> InitNimbra();
    static Task<> DownloadTable();
    static Task<> LoadLocalTable();
    // False when a newer version is required; the update popup is then on screen.
    static Task<bool> VersionCheck();
    static void ShowUpdatePopup();
    static std::string GetStoreUrl();
    static Task<> LaunchReviewFlow();

    // ---- Adverts (facade_adverts.cpp)

    // The server time at which the last interstitial closed in this run.
    static inline DateTime LastTimeShowIntersitial;

    static void InitializeAdManager();
    // Tells the advert SDK whether the player allows personalised adverts.
    static void ApplyAdConsent();
    static void LoadBanner();
    static void ShowBanner();
    static void HideBanner();
    static void LoadInterstitial();
    static bool PossibleInterstitial();
    static void ShowInterstitial(const std::string& placement);
    static void ShowInterstitialByClear();
    static void ShowInterstitialByFail();
    static void LoadRewardVideo();
    // The callback hears whether the reward was earned. With no advert to show there is a toast, and no call.
    static void ShowRewardVideo(Callback callback, const std::string& placement);

    // ---- Attribution (facade_attribution.cpp)

    static void InitAttribution();
    static void StartAttribution();
    static void RefreshAttributionUserId();

    // ---- Purchases (facade_purchases.cpp)

    // The callback hears whether the product was paid and delivered.
    static void Purchase(const std::string& tableId, Callback callback, const std::string& placement);
    static void Purchase(const Data::ShopProductList& product, Callback callback,
                         const std::string& placement);
    // Delivers, and ends when the player has closed the reward popup.
    static Task<> ProvideRewards(Data::ShopProductList product);
    static std::vector<Data::DBItem> ProvideItems(const Data::ShopProductList& product);
    static std::string GetCurrencySymbolAndPrice(const Data::ShopProductList& product);

private:
    // While a rewarded video that the facade started is on screen.
    static inline bool tryShowRewardVideo = false;

    static void PurchaseItem(const Data::ShopProductList& product, Callback callback,
                             const std::string& placement);
};

}  // namespace Brackmoor::Game

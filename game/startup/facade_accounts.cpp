#include "engine/core/log.h"
#include "engine/core/task_scope.h"
#include "engine/core/waits.h"
#include "engine/host/preferences.h"
#include "engine/scene/frame_loop.h"
#include "game/data/player/game_data_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/startup/startup_popups.h"
#include "sdk/cloud/cloud_auth.h"

namespace Brackmoor::Game {
namespace {

namespace Accounts = Korvin::Account::AuthAccountService;
using Data::GameDataManager;
using Korvin::Account::EResultCode;
using PlatformType = KorvinPackageManager::PlatformType;

PlatformType linkedPlatform = PlatformType::None;
// While an account is being signed in at start-up or replaced during play.
bool signingIn = false;
constexpr double HandOverRetrySeconds = 5;

// What the facade remembers of the accounts lasts for the application's run.
void ForgetWhenStopped() {
    static const Subscription forgetting = FrameLoop::Stopped().Subscribe([] {
        KorvinPackageManager::Logout = false;
        linkedPlatform = PlatformType::None;
    });
}

Task<bool> LogInAsGuest() {
    co_return co_await Accounts::LogInAsync(PlatformType::Guest) == EResultCode::Success;
}

// The answers by which the services say that they no longer know the account.
bool IsForgotten(EResultCode code) {
    return code == EResultCode::InvalidToken || code == EResultCode::NotFoundAccount;
}

// The services refused the cloud user of the game being played. When they no longer know its account either
// (their store was lost), the game in memory goes on under a new guest account, which its next load takes it
// up into; any other answer leaves everything as it was.
Task<> ReplaceLostAccount() {
    if (!GameDataManager::IsInit() || std::exchange(signingIn, true)) co_return;
    const Subscription done([] { signingIn = false; });
    if (!IsForgotten(co_await Accounts::LoginSilentlyAsync())) co_return;
    co_await GameDataManager::KeepLostGame();
    // Without a connection no account can be made. The game goes on meanwhile, and its note of the kept game
    // follows each commit.
    for (bool warned = false; !co_await LogInAsGuest(); warned = true) {
        if (!warned)
            Log::Warning(
                "No new account could be made for the game of the account that the services lost. The "
                "game goes on, and tries again until the services answer.");
        co_await DelayReal(HandOverRetrySeconds);
        if (!GameDataManager::IsInit()) co_return;
    }
    co_await KorvinPackageManager::RefreshPlatformType();
    KorvinPackageManager::RefreshAttributionUserId();
    // Only the game in memory holds the way to the lost account's save now, so it is handed over however long
    // that takes, unless the player leaves the game meanwhile.
    while (GameDataManager::IsInit()) {
        try {
            co_await GameDataManager::InitializeFirestoreClient();
            co_return;
        } catch (const std::exception& error) {
            Log::Warning("The game cannot be handed to its new account yet: " + DescribeError(error));
        }
        co_await DelayReal(HandOverRetrySeconds);
    }
}

void WatchForLostAccount() {
    static const Subscription watching =
        Sdk::CloudAuth::UserRefused().Subscribe([] { ApplicationTasks().Start(ReplaceLostAccount()); });
}

// Never completes: the player's confirm reloads the title, and that ends whoever waits here.
Task<> StopAtLoginFailure() {
    StartupPopups::ShowLoginFailure();
    return WaitUntil([] { return false; });
}

}  // namespace

std::string KorvinPackageManager::AccountId() {
    return Accounts::AccountId();
}

PlatformType KorvinPackageManager::AuthPlatformType() {
    return linkedPlatform;
}

Task<> KorvinPackageManager::InitializeLogin() {
    ForgetWhenStopped();
    Korvin::Account::AuthProviderBuilder providers;
    providers.UseSignInWithGuest().UseSignInWithGoogle().UseSignInWithApple();
    Accounts::Initialize(providers, "", std::nullopt, true);
    WatchForLostAccount();
    signingIn = true;
    const Subscription signedIn([] { signingIn = false; });
    co_await RefreshPlatformType();

    if (Accounts::HasLoginHistory()) {
        const EResultCode silent = co_await Accounts::LoginSilentlyAsync();
        // Read while the lost account's cloud user is still the current one.
        if (IsForgotten(silent)) co_await GameDataManager::KeepLostGame();
        if (silent != EResultCode::Success && !co_await LogInAsGuest()) co_await StopAtLoginFailure();
        co_await RefreshPlatformType();
    } else if (!Logout) {
        // Without its record of who signed in, the device still holds the game of the account that played on
        // it last, which the guest signing in now takes up if it has none of its own. Only damage counts: a
        // device with no record at all may be one whose player signed out or deleted that account, whose game
        // is not the next guest's.
        if (Preferences::WasSetAside()) co_await GameDataManager::KeepDeviceGame();
        if (!co_await LogInAsGuest()) co_await StopAtLoginFailure();
    }
}

Task<EResultCode> KorvinPackageManager::LoginPlatform(PlatformType type) {
    Logout = false;
    const EResultCode code = co_await Accounts::LogInAsync(type);
    ApplicationTasks().Start(RefreshPlatformType());
    co_return code;
}

Task<> KorvinPackageManager::LogoutPlatform() {
    ForgetWhenStopped();
    Logout = true;
    GameDataManager::Commit();
    co_await Accounts::LogoutAsync();
    co_await RefreshPlatformType();
}

Task<bool> KorvinPackageManager::DeleteAccount() {
    const bool deleted = co_await Accounts::DeleteAccountAsync();
    ForgetWhenStopped();
    if (deleted) Logout = true;
    co_return deleted;
}

Task<Korvin::Account::LinkPlatformResult> KorvinPackageManager::LinkPlatform(PlatformType type) {
    Korvin::Account::LinkPlatformResult link = co_await Accounts::LinkPlatformAsync(type);
    co_await RefreshPlatformType();
    co_return link;
}

Task<bool> KorvinPackageManager::TransferPlatform(PlatformAuthenticateResult result) {
    if (co_await Accounts::TransferPlatformAsync(std::move(result)) != EResultCode::Success) co_return false;
    co_await RefreshPlatformType();
    co_return true;
}

// The present game is let go of only once the other account is open, so a failure loses nothing.
Task<bool> KorvinPackageManager::LoginPreAccount(PlatformAuthenticateResult result) {
    GameDataManager::Commit();
    const bool switched = co_await Accounts::SwitchAccountAsync(std::move(result)) == EResultCode::Success;
    if (switched) GameDataManager::ResetInit();
    co_await RefreshPlatformType();
    co_return switched;
}

Task<> KorvinPackageManager::RefreshPlatformType() {
    const auto linked = co_await Accounts::FetchLinkedPlatformList();
    PlatformType shown = PlatformType::Guest;
    for (const auto& entry : linked.LinkedPlatformList) {
        const PlatformType type = Accounts::GetPlatformType(entry.platformType);
        if (type != PlatformType::Guest) shown = type;
    }
    linkedPlatform = shown;
}

}  // namespace Brackmoor::Game

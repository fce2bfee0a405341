#include "engine/core/task_scope.h"
#include "engine/core/waits.h"
#include "engine/scene/frame_loop.h"
#include "game/data/player/game_data_manager.h"
#include "game/startup/korvin_package_manager.h"
#include "game/startup/startup_popups.h"

namespace Brackmoor::Game {
namespace {

namespace Accounts = Korvin::Account::AuthAccountService;
using Data::GameDataManager;
using Korvin::Account::EResultCode;
using PlatformType = KorvinPackageManager::PlatformType;

PlatformType linkedPlatform = PlatformType::None;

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
    co_await RefreshPlatformType();

    if (Accounts::HasLoginHistory()) {
        const bool resumed = co_await Accounts::LoginSilentlyAsync() == EResultCode::Success;
        if (!resumed && !co_await LogInAsGuest()) co_await StopAtLoginFailure();
        co_await RefreshPlatformType();
    } else if (!Logout && !co_await LogInAsGuest()) {
        co_await StopAtLoginFailure();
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

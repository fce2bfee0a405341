/*
 * Keeps one auth agent and one secure-rules service for a run and leads the account operations
 * through them. A login passes from the platform's sign-in to the agent, then starts a session,
 * then signs in to the cloud with a custom token. Logging out and switching first give queued
 * saves a short time to go out, while the old account is still signed in to the cloud. The shared
 * state is filled by Initialize and dropped when the frame loop stops.
 */
#include "packages/account/auth_account_service.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/core/waits.h"
#include "engine/net/reachability.h"
#include "engine/scene/frame_loop.h"
#include "packages/account/secure_rules_service.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/auth/auth_agent.h"
#include "packages/connectivity/korvin_internet.h"
#include "packages/event-logging/event_logger_manager.h"
#include "packages/logging/package_log.h"
#include "sdk/cloud/document_database.h"

namespace Korvin::Account::AuthAccountService {

using namespace Engine;
using Auth::AuthAgent;
using Auth::PlatformAuthenticateResult;
using Session::AuthSessionStorage;

namespace {

using AccountLog = PackageLog<"AccountService">;

// Read in both directions, by GetPlatformName and GetPlatformType. A platform without a row here
// makes both of them throw, as None does.
constexpr std::pair<AuthPlatformType, const char*> PlatformNames[] = {
    {AuthPlatformType::Guest, Auth::PlatformTypeConst::SignInWithGuest},
    {AuthPlatformType::Google, Auth::PlatformTypeConst::SignInWithGoogle},
    {AuthPlatformType::Apple, Auth::PlatformTypeConst::SignInWithApple},
    {AuthPlatformType::KakaoGames, Auth::PlatformTypeConst::SignInWithKakaoGames},
    {AuthPlatformType::Facebook, Auth::PlatformTypeConst::SignInWithFacebook},
};

bool initializeRan = false;
std::shared_ptr<AuthAgent> agent;
// Absent when Initialize failed to make it.
std::optional<SecureRulesService> secureRules;
std::optional<AdditionalClaims> claims;

// Stops a call made before Initialize with an exception instead of a null dereference. AccountId
// and HasLoginHistory test the pointer themselves and answer empty or false.
AuthAgent& Agent() {
    if (!agent)
        throw AccountLog::Fatal(InvalidOperationException("Call AuthAccountService.Initialize first."));
    return *agent;
}

// A guest can log in, but is not a platform that can be linked or unlinked. The operation's name
// is only for the log.
bool IsLinkable(const char* operation, AuthPlatformType type) {
    if (type != AuthPlatformType::None && type != AuthPlatformType::Guest) return true;
    AccountLog::Error(Format("[{0}] Not supported platform type : {1}", operation, type));
    return false;
}

bool Succeeded(const PlatformAuthenticateResult& signIn) {
    if (!signIn.Success) AccountLog::Error(signIn.ErrorMessage);
    return signIn.Success;
}

EResultCode Logged(const char* operation, const Auth::ResultBase& result) {
    AccountLog::Verbose(Format("[{0}] Result : {1}", operation, static_cast<int>(result.ResultCode)));
    return result.ResultCode;
}

// A save that is still queued when its account is left goes out only at that account's next sign-in here, and
// would then replace whatever was played on another device meanwhile.
Task<> SendQueuedSaves() {
    constexpr double PatienceSeconds = 3;
    // With no network or no cloud user there is nothing to wait for, so leaving is not held up.
    if (!Reachability::IsReachable() || !Sdk::CloudAuth::Instance().CurrentUser()) co_return;
    try {
        CancellationTokenSource patience;
        patience.CancelAfter(PatienceSeconds);
        Task<> sending = Sdk::DocumentDatabase::Instance().WaitForPendingWritesAsync();
        co_await WaitUntil([&sending] { return sending.IsDone(); }, patience.Token());
        // The wait above only tells that the task has ended. Awaiting it here brings out its
        // error, which then ends as a warning and does not keep the player in the account.
        co_await sending;
    } catch (const Exception& error) {
        AccountLog::Warning("The account is left with saves that are not sent yet: " + error.Message());
    }
}

}  // namespace

void Initialize(const IAuthProviderBuilder& builder, const std::string& tokenStorageKeySuffix,
                std::optional<AdditionalClaims> additionalClaims, bool useNimbra) {
    // Once in a run of the application.
    static const Subscription forgetting = FrameLoop::Stopped().Subscribe([] {
        // With these back at their starting values, a later run in the same process can call
        // Initialize again.
        initializeRan = false;
        agent = nullptr;
        secureRules.reset();
        claims.reset();
    });
    // The flag is set before the work, so a call that throws half way is not repeated by the next
    // one.
    if (std::exchange(initializeRan, true)) return;
    Auth::AuthProviderRegistry registry(builder.GetResult());
    if (useNimbra) {
        agent = AuthAgent::DefaultInstance();
        agent->SetAuthProviderRegistry(std::move(registry));
        AccountLog::Verbose("An auth agent has already been created in the nimbra.");
    } else {
        agent = AuthAgent::Create(std::move(registry), tokenStorageKeySuffix);
    }
    // Made after the agent, so if this throws the agent is already usable, and the custom-token
    // step answers NotInitialized.
    secureRules.emplace();
    claims = std::move(additionalClaims);
    AccountLog::Verbose("Success Initialize");
}

std::string AccountId() {
    return agent ? AuthToken().AccountId() : std::string();
}

// Also serves as the test for being signed in: logout, linking, unlinking, transfer and deletion
// all turn back when it is false.
bool HasLoginHistory() {
    return agent && AuthToken().CanReissue();
}

Auth::AuthToken AuthToken() {
    return Agent().GetAuthToken();
}

// Differs from LoginAsync below in running the platform's sign-in itself; the other takes a
// finished one. None is refused here because GetPlatformName would throw for it.
Task<EResultCode> LogInAsync(AuthPlatformType platformType) {
    if (platformType == AuthPlatformType::None) {
        AccountLog::Error("[LogInAsync] Unknown platform type");
        co_return EResultCode::Fatal;
    }
    co_return co_await LoginAsync(co_await AuthenticatePlatformAsync(platformType));
}

Task<EResultCode> LoginAsync(PlatformAuthenticateResult platformResult) {
    if (!Succeeded(platformResult)) co_return EResultCode::InvalidPlatformCredentials;
    const Auth::AuthenticateResult login = co_await Agent().AuthenticateAsync(platformResult);
    if (!login.Success()) co_return login.ResultCode;

    // The session starts once the agent has accepted the account and before the cloud is tried. If
    // the cached connectivity is then false, the answer is Fatal, although the session runs and a
    // new account has been reported.
    AuthSessionStorage::DefaultInstance().StartSession();
    if (login.IsNewAccount) Analytics::EventLogging::EventLoggerManager::ReportSignUp();
    const CustomTokenResponse cloud = co_await AuthorizeSecureRuleWithFirebaseToken();
    co_return cloud.IsSuccess() ? EResultCode::Success : EResultCode::Fatal;
}

// There is no logout first: without a network, the cloud sign-in could not be brought back.
Task<EResultCode> SwitchAccountAsync(PlatformAuthenticateResult platformResult) {
    co_await SendQueuedSaves();
    // Kept because a login replaces the agent's token, and this is what the way back needs.
    const Auth::AuthToken before = AuthToken();
    EResultCode code = EResultCode::Fatal;
    try {
        co_await Agent().LogoutAllPlatformsAsync();
        code = co_await LoginAsync(std::move(platformResult));
    } catch (const std::exception& error) {
        // The code is still Fatal here. Putting the old account back has to wait until after this
        // block, since C++ does not allow co_await inside a catch handler.
        AccountLog::Error("[SwitchAccountAsync] " + DescribeError(error));
    }
    // Refused platform credentials end LoginAsync before the agent is asked, so if the id is
    // unchanged there is nothing to put back. If account A was left, B accepted and the cloud step
    // failed, the ids differ and A is restored below.
    if (code == EResultCode::Success || AccountId() == before.AccountId()) co_return code;

    co_await Agent().RestoreAuthTokenAsync(before);
    AuthSessionStorage::DefaultInstance().StartSession();
    // Its answer is not looked at: the caller gets the code of the failed switch, not that of the
    // way back.
    co_await AuthorizeSecureRuleWithFirebaseToken();
    co_return code;
}

Task<EResultCode> LoginSilentlyAsync() {
    if (!HasLoginHistory() || IsBlank(AccountId())) co_return EResultCode::NoLoginHistory;
    const Auth::ReissueAuthTokenResult reissue = co_await Agent().ReissueAuthTokenAsync(AuthToken());
    AccountLog::Verbose(Format("refresh auth token resultCode: {0}", static_cast<int>(reissue.ResultCode)));
    // An answer that refuses the stored tokens means that the services no longer know this account (it was
    // deleted, or their store was lost): its saves would go nowhere, so the caller signs in afresh, as a
    // guest. A server must therefore reissue for an expired access token while the refresh token holds, and
    // answer an expired refresh token with a code other than these two, or a player whose tokens only expired
    // would be moved to a guest account.
    if (reissue.ResultCode == EResultCode::InvalidToken ||
        reissue.ResultCode == EResultCode::NotFoundAccount) {
        AccountLog::Warning(
            Format("The services no longer know the account {0}; it needs a new sign-in.", AccountId()));
        co_return reissue.ResultCode;
    }
    // Codes other than the two above also come here, failures included, and the stored tokens are
    // then used as they are. The cloud's answer is not checked either, so a player without a
    // network still gets in.
    AuthSessionStorage::DefaultInstance().StartSession();
    co_await AuthorizeSecureRuleWithFirebaseToken();
    co_return EResultCode::Success;
}

Task<CustomTokenResponse> AuthorizeSecureRuleWithFirebaseToken() {
    if (!secureRules) co_return CustomTokenResponse::NotInitialized();
    if (!Scripting::InternetConnectivity::KorvinInternet::StaticShared().CachedConnectivity()) {
        co_return CustomTokenResponse::Disconnected();
    }
    // Refreshing is tried only when the cloud user is the agent's account. After a switch from A
    // to B the cloud still holds A, so the full sign-in below runs. It also runs when the refresh
    // fails, and it is the step that passes the extra claims.
    if (const auto user = secureRules->CurrentUser(); user && user->UserId == AccountId()) {
        const CustomTokenResponse refreshed = co_await secureRules->RefreshFirebaseCustomTokenAsync();
        if (refreshed.IsSuccess()) co_return refreshed;
    }
    co_return co_await secureRules->SignInWithCustomTokenAsync(claims);
}

Task<> LogoutAsync() {
    if (!HasLoginHistory()) co_return;
    // Has to come before the cloud sign-out at the end, because SendQueuedSaves does nothing
    // without a cloud user.
    co_await SendQueuedSaves();
    co_await Agent().LogoutAllPlatformsAsync();
    co_await Agent().ClearAuthTokenAsync();
    if (secureRules) secureRules->SignOut();
}

Task<PlatformAuthenticateResult> AuthenticatePlatformAsync(AuthPlatformType type) {
    co_return co_await Agent().AuthenticatePlatformAsync(GetPlatformName(type));
}

Task<LinkPlatformResult> LinkPlatformAsync(AuthPlatformType platformType) {
    if (!HasLoginHistory()) co_return {.ResultCode = EResultCode::NoLoginHistory};
    if (!IsLinkable("LinkPlatformAsync", platformType))
        co_return {.ResultCode = EResultCode::NotFoundPlatform};
    const PlatformAuthenticateResult signIn = co_await AuthenticatePlatformAsync(platformType);
    if (!signIn.Success) co_return {.ResultCode = EResultCode::InvalidPlatformCredentials};

    const Auth::LinkPlatformResult link = co_await Agent().LinkPlatformAsync(AccountId(), signIn);
    // Only an answer from the agent carries the sign-in back; the earlier refusals hold just a
    // code. After a duplicate the caller can therefore go on without asking the player to sign in
    // again.
    co_return {signIn, Logged("LinkPlatformAsync", link), link.DuplicatedAccountInfo};
}

Task<EResultCode> UnlinkPlatformAsync(AuthPlatformType platformType) {
    if (!HasLoginHistory()) co_return EResultCode::NoLoginHistory;
    if (!IsLinkable("UnlinkPlatformAsync", platformType)) co_return EResultCode::NotFoundPlatform;
    co_return Logged("UnlinkPlatformAsync",
                     co_await Agent().UnlinkPlatformAsync(GetPlatformName(platformType), AccountId()));
}

// Takes a sign-in that is already finished, such as the one from a refused link. The agent is
// given the present account's id, and no new session or cloud sign-in is started.
Task<EResultCode> TransferPlatformAsync(PlatformAuthenticateResult authRet) {
    if (!HasLoginHistory()) co_return EResultCode::NoLoginHistory;
    if (!Succeeded(authRet)) co_return EResultCode::InvalidPlatformCredentials;
    co_return Logged("TransferPlatformAsync", co_await Agent().TransferPlatformAsync(AccountId(), authRet));
}

Task<Auth::FetchLinkedPlatformListResult> FetchLinkedPlatformList(CancellationToken token) {
    // There is no check of the login history here, so before Initialize this throws from Agent().
    co_return co_await Agent().FetchLinkedPlatformList(std::nullopt, token);
}

Task<bool> DeleteAccountAsync(CancellationToken token) {
    if (!HasLoginHistory()) {
        AccountLog::Warning("Failed to delete account. Not logged in.");
        co_return false;
    }
    const bool deleted = co_await Agent().DeleteAccountAsync(AccountId(), token);
    if (secureRules) secureRules->SignOut();
    co_return deleted;
}

// The name must match a table entry exactly, including upper and lower case.
AuthPlatformType GetPlatformType(const std::string& name) {
    for (const auto& [type, known] : PlatformNames) {
        if (name == known) return type;
    }
    throw AccountLog::Fatal(ArgumentNullException("[GetPlatformType] Unknown PlatformType! : " + name));
}

std::string GetPlatformName(AuthPlatformType type) {
    for (const auto& [known, name] : PlatformNames) {
        if (type == known) return name;
    }
    throw AccountLog::Fatal(
        ArgumentNullException(Format("[{0}] Unknown PlatformType! : {1}", "GetPlatformName", type)));
}

}  // namespace Korvin::Account::AuthAccountService

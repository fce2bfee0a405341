#include "packages/auth/auth_agent.h"

#include "engine/core/async_semaphore.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/core/task_scope.h"
#include "engine/scene/frame_loop.h"
#include "packages/auth-session/auth_session_storage.h"
#include "packages/auth/auth_klog.h"
#include "packages/auth/client/auth_client.h"
#include "packages/auth/tokens/auth_token_storage.h"
#include "packages/configuration/korvin_config.h"
#include "packages/time/korvin_time.h"

namespace Korvin::Auth {

using namespace Engine;
using enum EResultCode;
using Session::AuthSessionStorage;

namespace {

constexpr int ReissueMinutesBeforeExpiry = 5;

AsyncSemaphore operationLock, reissueLock;
std::shared_ptr<AuthAgent> defaultInstance;

// The default agent serves the application's run.
void ForgetWhenStopped() {
    static const Subscription forgetting = FrameLoop::Stopped().Subscribe([] { defaultInstance = nullptr; });
}

class KorvinUuidProvider final : public IKorvinUuidProvider {
public:
    explicit KorvinUuidProvider(const std::string& suffix) : uuid(KorvinUUID::GetUniqueId() + suffix) {}
    std::string GetKorvinUuid() const override { return uuid; }

private:
    std::string uuid;
};

EResultCode Logged(const BaseOutputDto& answer) {
    AuthKLog::Debug(Format("Success: {0}, resultCode: {1}", answer.Success(), answer.resultCode));
    return answer.Code();
}

void PublishAccountId(const std::string& accountId) {
    AuthSessionStorage::DefaultInstance().Set(Session::DataKeyConst::AccountId, accountId,
                                              Session::DataScope::Application);
}

// The device's own clock cannot be trusted to say so.
bool LastsLongerThan(const AuthToken& tokens, TimeSpan span) {
    if (!Time::KorvinTime::IsServerTime()) return false;
    const DateTime now = Time::KorvinTime::Utc();
    return !tokens.IsAccessTokenExpiringWithin(now, span) && !tokens.IsIdTokenExpiringWithin(now, span);
}

}  // namespace

std::shared_ptr<AuthAgent> AuthAgent::Create(Auth::AuthProviderRegistry registry, int gameId,
                                             const std::string& suffix) {
    const std::shared_ptr<AuthAgent> agent(new AuthAgent(std::move(registry), gameId, suffix));
    ForgetWhenStopped();
    if (!defaultInstance) defaultInstance = agent;
    return agent;
}

std::shared_ptr<AuthAgent> AuthAgent::Create(Auth::AuthProviderRegistry registry, const std::string& suffix) {
    return Create(std::move(registry), KorvinConfig::Game::Id(), suffix);
}

std::shared_ptr<AuthAgent> AuthAgent::DefaultInstance() {
    if (defaultInstance) return defaultInstance;
    AuthKLog::Warning("DefaultInstance has never instantiated yet. Creating new instance...");
    return Create({}, "");
}

void AuthAgent::SetDefaultInstance(std::shared_ptr<AuthAgent> agent) {
    ForgetWhenStopped();
    defaultInstance = std::move(agent);
}

AuthAgent::AuthAgent(Auth::AuthProviderRegistry registry, int gameId, const std::string& suffix)
    : UuidProvider(std::make_shared<KorvinUuidProvider>(suffix)),
      AuthProviderRegistry(std::move(registry)),
      gameId(gameId),
      tokenStorage(AuthTokenStorage::Create(suffix)),
      client(std::make_shared<AuthClient>()) {
    // Fails now, and not at the first login, when there is no session store.
    AuthSessionStorage::DefaultInstance();
    if (const std::string accountId = GetAuthToken().AccountId(); !accountId.empty())
        PublishAccountId(accountId);
}

Task<PlatformAuthenticateResult> AuthAgent::AuthenticatePlatformAsync(
    std::string platformType, std::shared_ptr<IAuthExtraData> extraData, CancellationToken token) {
    PlatformAuthenticateResult result =
        co_await AuthProviderRegistry.AuthenticateAsync(platformType, extraData, token);
    AuthKLog::Debug(Format("Success: {0}, PlatformType: {1}", result.Success, result.PlatformType));
    co_return result;
}

Task<AuthenticateResult> AuthAgent::AuthenticateAsync(PlatformAuthenticateResult platform,
                                                      CancellationToken token) {
    const SemaphoreScope lock = operationLock.TryAcquire();
    if (!lock) co_return {{AlreadyInAnotherProgress}};
    if (!platform.Success) co_return {{InvalidPlatformCredentials}};

    const AuthenticateOutputDto answer = co_await client->AuthenticateAsync(
        {platform.Credentials, platform.PlatformType, UuidProvider->GetKorvinUuid(), gameId}, token);
    if (Logged(answer) != Success) co_return {{answer.Code()}};

    const AuthenticatePayload& account = answer.result;
    AuthKLog::Verbose("AccountId: " + account.accountId);
    PublishAccountId(account.accountId);
    co_await tokenStorage->SaveAsync(account.Tokens());
    ApplicationTasks().Start(ScheduleAutoReissueAuthToken(shared_from_this()));
    co_return {{Success}, account.accountId, account.idToken, account.isNewAccount};
}

Task<LinkPlatformResult> AuthAgent::LinkPlatformAsync(std::string accountId,
                                                      PlatformAuthenticateResult platform,
                                                      LinkPlatformOptions options, CancellationToken token) {
    const SemaphoreScope lock = operationLock.TryAcquire();
    if (!lock) co_return {{AlreadyInAnotherProgress}};
    if (!platform.Success) co_return {{InvalidPlatformCredentials}};

    const AddPlatformOutputDto answer = co_await client->AddPlatformAsync(
        {accountId, platform.Credentials, platform.PlatformType, gameId}, token);
    if (!answer.Success() && options.EnableLogoutPlatformsOnLinkFailure) {
        AuthKLog::Verbose("failed to link account. try logout for " + platform.PlatformType);
        const bool loggedOut = co_await LogoutPlatformAsync(platform.PlatformType, token);
        AuthKLog::Verbose(Format("{0} logout Success: {1}", platform.PlatformType, loggedOut));
    }
    co_return {{Logged(answer)}, {answer.result.accountId, answer.result.linkedAt()}};
}

Task<PlatformTransferResult> AuthAgent::TransferPlatformAsync(std::string accountId,
                                                              PlatformAuthenticateResult platform,
                                                              CancellationToken token) {
    const SemaphoreScope lock = operationLock.TryAcquire();
    if (!lock) co_return {{AlreadyInAnotherProgress}};
    if (!platform.Success) co_return {{InvalidPlatformCredentials}};

    const OverwritePlatformOutputDto answer = co_await client->OverwritePlatformAsync(
        {accountId, platform.Credentials, platform.PlatformType, gameId}, token);
    co_return {{Logged(answer)}};
}

Task<UnlinkPlatformResult> AuthAgent::UnlinkPlatformAsync(std::string platformType, std::string accountId,
                                                          CancellationToken token) {
    const SemaphoreScope lock = operationLock.TryAcquire();
    if (!lock) co_return {{AlreadyInAnotherProgress}};

    const EResultCode code =
        Logged(co_await client->DeletePlatformAsync({accountId, platformType, gameId}, token));
    if (code == Success) co_await LogoutPlatformAsync(platformType, token);
    co_return {{code}};
}

Task<bool> AuthAgent::LogoutPlatformAsync(std::string platformType, CancellationToken token) {
    try {
        co_return co_await AuthProviderRegistry.TryRevokeAuthenticationAsync(platformType, token);
    } catch (const std::exception&) {
        AuthKLog::Error("Failed. Platform Type: " + platformType);
        co_return false;
    }
}

Task<bool> AuthAgent::LogoutAllPlatformsAsync(CancellationToken token) {
    return AuthProviderRegistry.TryRevokeAllAuthenticationsAsync(std::move(token));
}

Task<bool> AuthAgent::DeleteAccountAsync(std::string accountId, CancellationToken token) {
    const SemaphoreScope lock = operationLock.TryAcquire();
    if (!lock) {
        AuthKLog::Error("Another request is already in progress. Try again later.");
        co_return false;
    }
    const DeleteAccountOutputDto answer = co_await client->DeleteAccountAsync(accountId, token);
    if (!answer.Success()) co_return false;
    co_await LogoutAllPlatformsAsync(token);
    co_await ClearAuthTokenAsync();
    co_return true;
}

Task<FetchLinkedPlatformListResult> AuthAgent::FetchLinkedPlatformList(std::optional<std::string> accountId,
                                                                       CancellationToken token) {
    if (!accountId) accountId = GetAuthToken().AccountId();
    if (IsBlank(*accountId)) co_return FetchLinkedPlatformListResult(NoLoginHistory);
    const GetPlatformsOutputDto answer = co_await client->GetPlatformsAsync({*accountId, gameId}, token);
    co_return FetchLinkedPlatformListResult(Logged(answer), answer.result);
}

Task<FetchDeviceAccountsResult> AuthAgent::FetchDeviceAccountsAsync(CancellationToken token) {
    const GetAccountsByUUidOutputDto answer =
        co_await client->GetAccountsByUuidAsync({UuidProvider->GetKorvinUuid(), gameId}, token);
    FetchDeviceAccountsResult result{{answer.Code()}};
    for (const AccountUuidDto& account : answer.result) {
        result.DeviceAccounts.push_back({account.uuid, account.accountId, account.createdAt()});
    }
    co_return result;
}

Task<ReissueAuthTokenResult> AuthAgent::ReissueAuthTokenAsync(AuthToken authToken, CancellationToken token) {
    return ReissueAuthTokenAsync(ReissueAuthTokenOptions{.AuthToken = std::move(authToken)},
                                 std::move(token));
}

Task<ReissueAuthTokenResult> AuthAgent::ReissueAuthTokenAsync(ReissueAuthTokenOptions options,
                                                              CancellationToken token) {
    // Tokens that the caller brought are as old as the call; stored ones are read after the wait.
    const std::uint64_t generationAtCall = tokenStorage->Generation();
    const SemaphoreScope lock = co_await reissueLock.WaitAsync();
    const bool usesStored = options.AuthToken == AuthToken();
    const std::uint64_t generation = usesStored ? tokenStorage->Generation() : generationAtCall;
    const AuthToken old = usesStored ? GetAuthToken() : options.AuthToken;
    if (!old.CanReissue()) co_return ReissueAuthTokenResult::CreateFailed(NoLoginHistory);

    if (const auto minimum = options.MinRemainingExpiration; minimum && LastsLongerThan(old, *minimum)) {
        AuthKLog::Verbose(Format("Skip reissue... {0}: {1:F2} seconds.", "minRemainingExpiration",
                                 minimum->TotalSeconds()));
        co_return {{Success}, old};
    }

    AuthKLog::Verbose("Try to reissue Authorization Token...");
    const ReissueOutputDto answer = co_await client->ReissueAsync(
        {options.UseNextSessionId, old.accessToken, old.refreshToken, UuidProvider->GetKorvinUuid()}, token);
    if (Logged(answer) == Success) {
        if (!tokenStorage->TrySaveReissued(answer.result, generation)) {
            co_return ReissueAuthTokenResult::CreateFailed(Fatal);
        }
        ApplicationTasks().Start(ScheduleAutoReissueAuthToken(shared_from_this()));
    }
    co_return {{answer.Code()}, answer.result};
}

Task<> AuthAgent::ScheduleAutoReissueAuthToken(std::shared_ptr<AuthAgent> agent) {
    const std::string tag = "ScheduleAutoReissueAuthToken::";
    const AuthToken tokens = agent->GetAuthToken();
    const DateTime issuedAt = tokens.AccessTokenIssuedAt(), expiredAt = tokens.AccessTokenExpiredAt();
    if (expiredAt == AuthToken::InfiniteTime())
        co_return AuthKLog::Verbose(tag + "No need to reissue auth token");

    std::exchange(agent->autoReissue, CancellationTokenSource()).Cancel();
    const CancellationToken replaced = agent->autoReissue.Token();
    const TimeSpan delay = expiredAt - issuedAt - TimeSpan::FromMinutes(ReissueMinutesBeforeExpiry);
    if (delay <= TimeSpan())
        co_return AuthKLog::Verbose(tag + "Invalid reissue delay. No need to reissue auth token");

    AuthKLog::Verbose(tag + Format("Schedule Auto Reissue AuthToken in {0}, AccessTokenExpiredAt: {1:O}, "
                                   "AccessTokenIssuedAt: {2:O}, DeviceTime: {3:O}",
                                   delay, expiredAt, issuedAt, DateTime::UtcNow()));
    try {
        co_await DelayReal(delay.TotalSeconds(), replaced);
        AuthKLog::Verbose(tag + " try to reissue auth token.");
        const ReissueAuthTokenResult result =
            co_await agent->ReissueAuthTokenAsync(ReissueAuthTokenOptions(), replaced);
        AuthKLog::Verbose(tag + Format(" reissue Success: {0}", result.Success()));
    } catch (const OperationCanceledException&) {
        AuthKLog::Verbose(tag + "Operation Canceled.");
    } catch (const std::exception& error) {
        AuthKLog::Error(tag + error.what());
    }
}

AuthToken AuthAgent::GetAuthToken() const {
    return tokenStorage->Get();
}

Task<> AuthAgent::RestoreAuthTokenAsync(AuthToken authToken) {
    PublishAccountId(authToken.AccountId());
    co_await tokenStorage->SaveAsync(std::move(authToken));
    ApplicationTasks().Start(ScheduleAutoReissueAuthToken(shared_from_this()));
}

Task<> AuthAgent::ClearAuthTokenAsync(CancellationToken) {
    co_return ClearAuthToken();
}

void AuthAgent::ClearAuthToken() {
    Session::IAuthSessionStorage& session = AuthSessionStorage::DefaultInstance();
    session.EndSession();
    session.Remove(Session::DataKeyConst::AccountId);
    tokenStorage->Clear();
}

}  // namespace Korvin::Auth

#include "packages/nimbra-client/account/account_manager.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "packages/auth/auth_agent.h"
#include "packages/event-logging/event_logger_manager.h"
#include "packages/nimbra-client/net/account_context.h"
#include "packages/nimbra-client/nimbra_application.h"

namespace Nimbra::V2::Client {
using namespace Engine;
using Core::KorLog;
using Core::NimbraErrorCode;
using Core::Utils::GetEnumMemberValue;
using Korvin::Auth::EResultCode;

namespace {

Json AsLogContext(const LoginOption& option) {
    return {{"host", option.host},
            {"targetPlatform", EnumName(option.targetPlatform)},
            {"country", option.country},
            {"connect", ToJson(option.connect)},
            {"releaseConnection", ToJson(option.releaseConnection)},
            {"compressThresholdByte", option.compressThresholdByte}};
}

}  // namespace

AccountManager::AccountManager(std::shared_ptr<IBaseClient> client,
                               std::shared_ptr<Korvin::Auth::AuthAgent> authAgent)
    : Logger(Core::KorLog::Root()->CreateChild("AccountManager")),
      client(std::move(client)),
      authAgent(std::move(authAgent)),
      authSessionStorage(Korvin::Session::AuthSessionStorage::DefaultInstance()) {}

void AccountManager::OnInitializedFromApp(NimbraApplication& app) {
    App = &app;
    Logger = app.Logger->CreateChild("AccountManager");
}

std::shared_ptr<IOptionalSetting> AccountManager::OptionalSetting() const {
    if (auto setting = std::dynamic_pointer_cast<NimbraClient>(client)) return setting;
    throw NotSupportedException("Optional setting only available with NimbraClient.");
}

std::string AccountManager::AccountId() const {
    return authAgent->GetAuthToken().AccountId();
}

bool AccountManager::HasLoginHistory() const {
    const auto tokens = authAgent->GetAuthToken();
    return !tokens.accessToken.empty() && !tokens.refreshToken.empty() && !tokens.idToken.empty();
}

Task<LoginResult> AccountManager::LoginAsync(LoginOption option, CancellationToken token) {
    const auto signIn =
        co_await authAgent->AuthenticatePlatformAsync(GetEnumMemberValue(option.targetPlatform), {}, token);
    if (signIn.Success)
        co_return co_await LoginAsync(std::move(option), ToAuthenticatePlatformResult(signIn), token);
    LoginResult result = LoginResult::CreateFailedResult(NimbraErrorCode::FailedAuthenticatePlatform);
    result.AuthenticatePlatformResult = ToAuthenticatePlatformResult(signIn);
    co_return result;
}

Task<LoginResult> AccountManager::LoginAsync(LoginOption option, AuthenticatePlatformResult platformResult,
                                             CancellationToken token) {
    // A guest's user id is the device id, which no log may carry.
    const bool isGuest = platformResult.PlatformType == GetEnumMemberValue(PlatformType::Guest);
    Logger->InternalDebug("LoginAsync",
                          {{"loginOption", AsLogContext(option)},
                           {"PlatformType", platformResult.PlatformType},
                           {"PlatformUserId", isGuest ? "***" : platformResult.PlatformUserId}});
    if (App) App->ConfigureLoginOption(option);
    const auto login =
        co_await authAgent->AuthenticateAsync(ToPlatformAuthenticateResult(platformResult), token);
    if (!login.Success()) {
        Logger->InternalError(Format("Failed to {0} with platform: {1}, resultCode: {2}", "LoginAsync",
                                     platformResult.PlatformType, login.ResultCode));
        co_return LoginResult::CreateFailedResult(NimbraErrorCode::FailedAuthenticateUserLogin);
    }
    const NimbraErrorCode code = co_await LogInOnClient(std::move(option), login.AccountId, login.IdToken);
    if (code != NimbraErrorCode::Success) co_return LoginResult::CreateFailedResult(code);
    if (login.IsNewAccount) Korvin::Analytics::EventLogging::EventLoggerManager::ReportSignUp();
    co_return LoginResult{{}, login.AccountId, login.IsNewAccount, std::move(platformResult)};
}

Task<LoginResult> AccountManager::LoginSilentlyAsync(LoginOption option, CancellationToken token) {
    Logger->InternalDebug("LoginSilentlyAsync", {{"loginOption", AsLogContext(option)}});
    if (App) App->ConfigureLoginOption(option);
    if (!HasLoginHistory()) {
        Logger->InternalError("LoginSilentlyAsync: No login history");
        co_return LoginResult::CreateFailedResult(NimbraErrorCode::NeedAuthentication);
    }
    const Korvin::Auth::ReissueAuthTokenOptions options{.UseNextSessionId = true,
                                                        .MinRemainingExpiration = TimeSpan::FromMinutes(5)};
    const auto reissue = co_await authAgent->ReissueAuthTokenAsync(options, token);
    if (reissue.ResultCode == EResultCode::InvalidToken)
        co_return LoginResult::CreateFailedResult(NimbraErrorCode::FailedAuthTokenReissue);
    if (!reissue.Success())
        co_return LoginResult::CreateFailedResult(NimbraErrorCode::InternalAuthServerError);

    const std::string accountId = AccountId();
    const NimbraErrorCode code = co_await LogInOnClient(std::move(option), accountId, reissue.IdToken());
    co_return code == NimbraErrorCode::Success ? LoginResult{{}, accountId}
                                               : LoginResult::CreateFailedResult(code);
}

Task<NimbraErrorCode> AccountManager::LogInOnClient(LoginOption option, std::string accountId,
                                                    std::string idToken) {
    authSessionStorage.StartSession();
    NimbraErrorCode code = co_await client->InitializeAsync(Logger, std::move(option));
    if (code == NimbraErrorCode::Success) {
        const auto answer =
            co_await client->LoginAsync(MakeAccountContext(accountId, idToken, authSessionStorage));
        code = answer.response.errorCode;
    }
    if (code != NimbraErrorCode::Success) co_await client->CloseAsync();
    co_return code;
}

Task<bool> AccountManager::LogoutAsync(CancellationToken token) {
    if (!HasLoginHistory()) {
        KorLog::InternalError("로그인 이후에 사용가능합니다. Account Context가 Clear 되지 않았습니다.");
        co_return false;
    }
    co_await authAgent->LogoutAllPlatformsAsync(token);
    co_await authAgent->ClearAuthTokenAsync();
    co_await client->CloseAsync();
    co_return true;
}

Task<LinkPlatformResult> AccountManager::LinkPlatformAsync(PlatformType platform, CancellationToken token) {
    return LinkPlatformAsync(platform, Korvin::Auth::LinkPlatformOptions(), std::move(token));
}

Task<LinkPlatformResult> AccountManager::LinkPlatformAsync(PlatformType platform,
                                                           Korvin::Auth::LinkPlatformOptions options,
                                                           CancellationToken token) {
    const auto signIn =
        co_await authAgent->AuthenticatePlatformAsync(GetEnumMemberValue(platform), {}, token);
    if (!signIn.Success)
        co_return LinkPlatformResult::CreateFailedResult(NimbraErrorCode::FailedAuthenticatePlatform);
    const auto link = co_await authAgent->LinkPlatformAsync(AccountId(), signIn, options, token);
    if (link.HasDuplicatedAccountInfo())
        co_return LinkPlatformResult{{NimbraErrorCode::DuplicatePlatform},
                                     ToAuthenticatePlatformResult(signIn),
                                     link.DuplicatedAccountInfo};
    if (!link.Success())
        co_return LinkPlatformResult::CreateFailedResult(NimbraErrorCode::FailedLinkPlatform);
    co_return LinkPlatformResult{{}, ToAuthenticatePlatformResult(signIn)};
}

Task<TransferPlatformResult> AccountManager::TransferPlatformAsync(AuthenticatePlatformResult platformResult,
                                                                   CancellationToken token) {
    const auto transfer = co_await authAgent->TransferPlatformAsync(
        AccountId(), ToPlatformAuthenticateResult(platformResult), token);
    if (transfer.Success()) co_return TransferPlatformResult();
    KorLog::InternalError("Failed to TransferPlatformAsync");
    co_return TransferPlatformResult::CreateFailedResult(NimbraErrorCode::FailedTransferPlatform);
}

Task<bool> AccountManager::UnlinkPlatformAsync(PlatformType platform, CancellationToken token) {
    const auto unlink =
        co_await authAgent->UnlinkPlatformAsync(GetEnumMemberValue(platform), AccountId(), token);
    if (!unlink.Success()) KorLog::InternalError("Failed to UnlinkPlatformAsync");
    co_return unlink.Success();
}

Task<bool> AccountManager::LogoutPlatformAsync(PlatformType platform, CancellationToken token) {
    if (platform == PlatformType::Guest) {
        Logger->InternalInfo("게스트에서는 로그아웃이 되지 않습니다. ");
        co_return false;
    }
    const bool loggedOut = co_await authAgent->LogoutPlatformAsync(GetEnumMemberValue(platform), token);
    if (!loggedOut) Logger->InternalError("Failed to Platform Log out");
    co_return loggedOut;
}

Task<GetOrFetchLinkedPlatformListResult> AccountManager::GetOrFetchLinkedPlatformListAsync(
    CancellationToken token) {
    using Result = GetOrFetchLinkedPlatformListResult;
    if (!HasLoginHistory()) co_return Result::CreateFailedResult(NimbraErrorCode::NeedAuthentication);
    const auto fetched = co_await authAgent->FetchLinkedPlatformList(AccountId(), token);
    if (!fetched.Success()) {
        KorLog::InternalError(
            Format("Failed to FailedGetOrFetchLinkedPlatformList, {0}", fetched.ResultCode));
        co_return Result::CreateFailedResult(NimbraErrorCode::FailedGetOrFetchLinkedPlatformList);
    }
    Result result{.LinkState = fetched.LinkState};
    for (const auto& linked : fetched.LinkedPlatformList)
        result.linkedPlatformTypeList.push_back(
            Core::Utils::GetValueFromEnumMember<PlatformType>(ToUpper(linked.platformType)));
    co_return result;
}

Task<Korvin::Auth::FetchDeviceAccountsResult> AccountManager::FetchDeviceAccountsAsync(
    CancellationToken token) {
    auto result = co_await authAgent->FetchDeviceAccountsAsync(token);
    if (!result.Success()) Logger->InternalError("Failed to FetchDeviceAccountsAsync");
    co_return result;
}

Korvin::Auth::PlatformAuthenticateResult AccountManager::ToPlatformAuthenticateResult(
    const AuthenticatePlatformResult& result) {
    return {result.PlatformType, result.PlatformUserId, result.Credentials};
}

AuthenticatePlatformResult AccountManager::ToAuthenticatePlatformResult(
    const Korvin::Auth::PlatformAuthenticateResult& result) {
    return {result.PlatformType, result.PlatformUserId, result.Credentials, result.ErrorMessage};
}

}  // namespace Nimbra::V2::Client

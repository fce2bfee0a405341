// The backend application's account service, over the process's one auth agent. The agent signs in;
// a login then also opens the realtime connection. It must outlive its tasks.
#pragma once

#include "packages/auth-session/auth_session_storage.h"
#include "packages/nimbra-client/account/account_results.h"
#include "packages/nimbra-client/net/nimbra_client.h"

namespace Nimbra::V2::Client {

class NimbraApplication;

class AccountManager {
public:
    using PlatformType = Shared::Common::PlatformType;
    using CancellationToken = Engine::CancellationToken;

    AccountManager(std::shared_ptr<IBaseClient> client, std::shared_ptr<Korvin::Auth::AuthAgent> authAgent);

    // The owner; null before OnInitializedFromApp and once the application is gone.
    NimbraApplication* App = nullptr;
    Core::LoggerPtr Logger;
    // For callers; the manager does not read it.
    bool IsDisconnectWebSocket = false;

    void OnInitializedFromApp(NimbraApplication& app);
    std::shared_ptr<IRpcGetter> RpcGetter() const { return std::dynamic_pointer_cast<IRpcGetter>(client); }
    // Throws NotSupportedException over any client but a NimbraClient.
    std::shared_ptr<IOptionalSetting> OptionalSetting() const;
    Engine::Task<> CloseAsync() { return client->CloseAsync(); }

    std::string AccountId() const;
    bool HasLoginHistory() const;

    // A login that the backend does not accept closes the client, even one that was connected already.
    Engine::Task<LoginResult> LoginAsync(LoginOption option, CancellationToken token = {});
    Engine::Task<LoginResult> LoginAsync(LoginOption option, AuthenticatePlatformResult platformResult,
                                         CancellationToken token = {});
    // With the stored tokens.
    Engine::Task<LoginResult> LoginSilentlyAsync(LoginOption option, CancellationToken token = {});
    Engine::Task<bool> LogoutAsync(CancellationToken token = {});

    Engine::Task<LinkPlatformResult> LinkPlatformAsync(PlatformType platform, CancellationToken token = {});
    Engine::Task<LinkPlatformResult> LinkPlatformAsync(PlatformType platform,
                                                       Korvin::Auth::LinkPlatformOptions options,
                                                       CancellationToken token = {});
    Engine::Task<TransferPlatformResult> TransferPlatformAsync(AuthenticatePlatformResult platformResult,
                                                               CancellationToken token = {});
    Engine::Task<bool> UnlinkPlatformAsync(PlatformType platform, CancellationToken token = {});
    Engine::Task<bool> LogoutPlatformAsync(PlatformType platform, CancellationToken token = {});
    Engine::Task<GetOrFetchLinkedPlatformListResult> GetOrFetchLinkedPlatformListAsync(
        CancellationToken token = {});
    Engine::Task<Korvin::Auth::FetchDeviceAccountsResult> FetchDeviceAccountsAsync(
        CancellationToken token = {});

    // The first is always a success, and the second has no place for the flag.
    static Korvin::Auth::PlatformAuthenticateResult ToPlatformAuthenticateResult(
        const AuthenticatePlatformResult& result);
    static AuthenticatePlatformResult ToAuthenticatePlatformResult(
        const Korvin::Auth::PlatformAuthenticateResult& result);

private:
    Engine::Task<Core::NimbraErrorCode> LogInOnClient(LoginOption option, std::string accountId,
                                                      std::string idToken);

    std::shared_ptr<IBaseClient> client;
    std::shared_ptr<Korvin::Auth::AuthAgent> authAgent;
    Korvin::Session::IAuthSessionStorage& authSessionStorage;
};

}  // namespace Nimbra::V2::Client

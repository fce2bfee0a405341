// The account side of the client: turns a platform sign-in into an account, keeps and renews its tokens, and
// links, moves, unlinks and deletes. Outcomes are result codes. One operation that changes an account runs at
// a time, in the whole process; another that arrives meanwhile is refused. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "packages/auth-session/korvin_uuid.h"
#include "packages/auth/auth_results.h"
#include "packages/auth/providers/auth_provider_registry.h"

namespace Korvin::Auth {

class AuthClient;
class AuthTokenStorage;

class AuthAgent : public std::enable_shared_from_this<AuthAgent> {
public:
    using CancellationToken = Engine::CancellationToken;

    // The first agent made becomes the default one, which lives as long as the process. The auth session's
    // start-up hook must have run.
    static std::shared_ptr<AuthAgent> Create(Auth::AuthProviderRegistry registry, int gameId,
                                             const std::string& tokenStorageKeySuffix);
    static std::shared_ptr<AuthAgent> Create(Auth::AuthProviderRegistry registry,
                                             const std::string& tokenStorageKeySuffix);
    static std::shared_ptr<AuthAgent> DefaultInstance();
    static void SetDefaultInstance(std::shared_ptr<AuthAgent> agent);

    std::shared_ptr<IKorvinUuidProvider> UuidProvider;
    Auth::AuthProviderRegistry AuthProviderRegistry;
    void SetAuthProviderRegistry(Auth::AuthProviderRegistry registry) {
        AuthProviderRegistry = std::move(registry);
    }

    // Throws for a platform without a provider.
    Engine::Task<PlatformAuthenticateResult> AuthenticatePlatformAsync(
        std::string platformType, std::shared_ptr<IAuthExtraData> extraData = {},
        CancellationToken token = {});
    // Stores the tokens. Starting the auth session is the caller's business.
    Engine::Task<AuthenticateResult> AuthenticateAsync(PlatformAuthenticateResult platformResult,
                                                       CancellationToken token = {});
    Engine::Task<LinkPlatformResult> LinkPlatformAsync(std::string accountId,
                                                       PlatformAuthenticateResult platformResult,
                                                       LinkPlatformOptions options = {},
                                                       CancellationToken token = {});
    // Takes the platform's user away from the account that holds it.
    Engine::Task<PlatformTransferResult> TransferPlatformAsync(std::string accountId,
                                                               PlatformAuthenticateResult platformResult,
                                                               CancellationToken token = {});
    Engine::Task<UnlinkPlatformResult> UnlinkPlatformAsync(std::string platformType, std::string accountId,
                                                           CancellationToken token = {});
    Engine::Task<bool> LogoutPlatformAsync(std::string platformType, CancellationToken token = {});
    Engine::Task<bool> LogoutAllPlatformsAsync(CancellationToken token = {});
    Engine::Task<bool> DeleteAccountAsync(std::string accountId, CancellationToken token = {});

    // Without an id: of the stored account.
    Engine::Task<FetchLinkedPlatformListResult> FetchLinkedPlatformList(
        std::optional<std::string> accountId = {}, CancellationToken token = {});
    Engine::Task<FetchDeviceAccountsResult> FetchDeviceAccountsAsync(CancellationToken token = {});

    // Reissues wait for each other.
    Engine::Task<ReissueAuthTokenResult> ReissueAuthTokenAsync(ReissueAuthTokenOptions options,
                                                               CancellationToken token = {});
    Engine::Task<ReissueAuthTokenResult> ReissueAuthTokenAsync(AuthToken authToken,
                                                               CancellationToken token = {});
    AuthToken GetAuthToken() const;
    // Goes back to the tokens of an earlier login. Starting the auth session is the caller's business.
    Engine::Task<> RestoreAuthTokenAsync(AuthToken authToken);
    // Both also end the auth session. The work has no wait, so the second returns with it done.
    Engine::Task<> ClearAuthTokenAsync(CancellationToken token = {});
    void ClearAuthToken();

private:
    AuthAgent(Auth::AuthProviderRegistry registry, int gameId, const std::string& suffix);
    static Engine::Task<> ScheduleAutoReissueAuthToken(std::shared_ptr<AuthAgent> agent);

    int gameId;
    std::shared_ptr<AuthTokenStorage> tokenStorage;
    std::shared_ptr<AuthClient> client;
    Engine::CancellationTokenSource autoReissue;
};

}  // namespace Korvin::Auth

// The REST client of the auth server. No operation throws: without a usable answer the result code is -1.
#pragma once

#include "packages/auth/client/dtos.h"
#include "packages/http/korvin_web_request.h"

namespace Korvin::Auth {

namespace Routes {
// The token middleware compares request paths with this and with Reissue to exempt both from its
// retry, so a change here also changes that exemption.
inline constexpr const char* Authenticate = "/api/v2/auth";
inline constexpr const char* Uuid = "/api/v1/auth/uuid";
inline constexpr const char* GetPlatforms = "/api/v1/auth/platforms";
inline constexpr const char* AddPlatform = "/api/v2/auth/platforms";
// Same path as AddPlatform; the HTTP method, DELETE instead of POST, tells them apart.
inline constexpr const char* DeletePlatform = "/api/v2/auth/platforms";
inline constexpr const char* OverwritePlatform = "/api/v2/auth/platforms/overwrite";
inline constexpr const char* DeleteAccount = "/api/v1/auth/account";
inline constexpr const char* Reissue = "/api/v1/auth/reissue";
}  // namespace Routes

// Holds no tokens of its own: the authorized request's middleware looks them up in the storage for
// each send, so one client keeps working when the stored tokens change.
class AuthClient {
public:
    using Token = Engine::CancellationToken;

    // Picks the production or development address once; a later change to the setting does not
    // reach a client already built.
    AuthClient();

    Engine::Task<AuthenticateOutputDto> AuthenticateAsync(AuthenticateInputDto input, Token token = {}) const;
    Engine::Task<GetAccountsByUUidOutputDto> GetAccountsByUuidAsync(GetAccountsByUuidInputDto input,
                                                                    Token token = {}) const;
    Engine::Task<GetPlatformsOutputDto> GetPlatformsAsync(GetPlatformsInputDto input, Token token = {}) const;
    Engine::Task<AddPlatformOutputDto> AddPlatformAsync(AddPlatformInputDto input, Token token = {}) const;
    Engine::Task<DeletePlatformOutputDto> DeletePlatformAsync(DeletePlatformInputDto input,
                                                              Token token = {}) const;
    Engine::Task<OverwritePlatformOutputDto> OverwritePlatformAsync(OverwritePlatformInputDto input,
                                                                    Token token = {}) const;
    Engine::Task<DeleteAccountOutputDto> DeleteAccountAsync(std::string accountId, Token token = {}) const;
    Engine::Task<ReissueOutputDto> ReissueAsync(ReissueInputDto input, Token token = {}) const;

private:
    // The two differ in the token middleware, which sets the Authorization header and retries once
    // after a reissue.
    Scripting::KorvinHttp::KorvinWebRequest publicWebRequest, authorizedWebRequest;
};

namespace AuthClientFactory {
inline AuthClient Create() {
    return {};
}
}  // namespace AuthClientFactory

}  // namespace Korvin::Auth

// The sign-in providers by platform, in the order they were registered. An operation that is under way keeps
// its provider, even when the registry is replaced.
#pragma once

#include "packages/auth/providers/auth_provider.h"

namespace Korvin::Auth {

class AuthProviderRegistry {
public:
    AuthProviderRegistry() = default;
    explicit AuthProviderRegistry(const AuthProviders& providers);

    // A second provider of one class or one platform is an ArgumentException, and so is an unknown platform.
    void ValidateAndRegister(std::shared_ptr<IAuthProvider> provider);
    std::shared_ptr<IAuthProvider> GetAuthProvider(const std::string& platformType) const;

    Engine::Task<PlatformAuthenticateResult> AuthenticateAsync(std::string platformType,
                                                               std::shared_ptr<IAuthExtraData> extraData = {},
                                                               Engine::CancellationToken token = {}) const;
    Engine::Task<bool> TryRevokeAuthenticationAsync(std::string platformType,
                                                    Engine::CancellationToken token = {}) const;
    // Asks every provider, even after one has answered false.
    Engine::Task<bool> TryRevokeAllAuthenticationsAsync(Engine::CancellationToken token = {}) const;

private:
    AuthProviders providers;
};

}  // namespace Korvin::Auth

#include "packages/auth/providers/auth_provider_registry.h"

#include "engine/core/errors.h"
#include "engine/core/type_name.h"

namespace Korvin::Auth {

using namespace Engine;

namespace {

const std::type_info& ClassOf(const IAuthProvider& provider) {
    return typeid(provider);
}

}  // namespace

AuthProviderRegistry::AuthProviderRegistry(const AuthProviders& providers) {
    for (const auto& provider : providers) ValidateAndRegister(provider);
}

void AuthProviderRegistry::ValidateAndRegister(std::shared_ptr<IAuthProvider> provider) {
    if (!provider) throw ArgumentNullException("provider");
    for (const auto& known : providers) {
        if (ClassOf(*known) == ClassOf(*provider) || known->PlatformType() == provider->PlatformType()) {
            throw ArgumentException("The provider of type " + ShortTypeName(ClassOf(*provider)) +
                                    " is already registered.");
        }
    }
    providers.push_back(std::move(provider));
}

std::shared_ptr<IAuthProvider> AuthProviderRegistry::GetAuthProvider(const std::string& platformType) const {
    for (const auto& provider : providers) {
        if (provider->PlatformType() == platformType) return provider;
    }
    throw ArgumentException("There is no auth-provider for " + platformType);
}

Task<PlatformAuthenticateResult> AuthProviderRegistry::AuthenticateAsync(
    std::string platformType, std::shared_ptr<IAuthExtraData> extraData, CancellationToken token) const {
    const auto provider = GetAuthProvider(platformType);
    co_return co_await provider->AuthenticateAsync(extraData, token);
}

Task<bool> AuthProviderRegistry::TryRevokeAuthenticationAsync(std::string platformType,
                                                              CancellationToken token) const {
    const auto provider = GetAuthProvider(platformType);
    co_return co_await provider->TryRevokeAuthenticateAsync(token);
}

Task<bool> AuthProviderRegistry::TryRevokeAllAuthenticationsAsync(CancellationToken token) const {
    bool success = true;
    for (const auto& provider : AuthProviders(providers)) {
        if (!co_await provider->TryRevokeAuthenticateAsync(token)) success = false;
    }
    co_return success;
}

}  // namespace Korvin::Auth

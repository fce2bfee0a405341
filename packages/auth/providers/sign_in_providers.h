// The three providers that a game registers. Google's and Apple's stand for the implementation that suits the
// running platform.
#pragma once

#include "packages/auth/providers/auth_provider.h"

namespace Korvin::Auth {

namespace PlatformAuthCreateFactory {
// Null for a platform type that has no implementations to choose from.
std::unique_ptr<IAuthProvider> Create(const std::string& platformType);
}  // namespace PlatformAuthCreateFactory

// Succeeds at once: the server knows a guest by the device id.
class SignInWithGuestAuthProvider final : public IAuthProvider {
public:
    std::string PlatformType() const override { return PlatformTypeConst::SignInWithGuest; }
    Engine::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData>,
                                                               Engine::CancellationToken) override {
        co_return {PlatformType(), "", ""};
    }
};

class AuthProviderFacade : public IAuthProvider {
public:
    std::string PlatformType() const override { return implementation->PlatformType(); }
    Engine::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData> extraData,
                                                               Engine::CancellationToken token) override {
        return implementation->AuthenticateAsync(std::move(extraData), std::move(token));
    }
    Engine::Task<bool> TryRevokeAuthenticateAsync(Engine::CancellationToken token) override {
        return implementation->TryRevokeAuthenticateAsync(std::move(token));
    }

protected:
    explicit AuthProviderFacade(const std::string& platformType)
        : implementation(PlatformAuthCreateFactory::Create(platformType)) {}

private:
    std::unique_ptr<IAuthProvider> implementation;
};

class SignInWithGoogleAuthProvider final : public AuthProviderFacade {
public:
    SignInWithGoogleAuthProvider() : AuthProviderFacade(PlatformTypeConst::SignInWithGoogle) {}
};

class SignInWithAppleAuthProvider final : public AuthProviderFacade {
public:
    SignInWithAppleAuthProvider() : AuthProviderFacade(PlatformTypeConst::SignInWithApple) {}
};

}  // namespace Korvin::Auth

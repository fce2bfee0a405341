// Signing in through the phone's own SDKs.
#pragma once

#include "packages/auth/providers/auth_provider.h"

namespace Korvin::Auth {

class MobileGoogleAuthProvider final : public IAuthProvider {
public:
    MobileGoogleAuthProvider();

    std::string PlatformType() const override { return PlatformTypeConst::SignInWithGoogle; }
    // A blank web client id is a fault of the build, and the one failure that is thrown.
    Engine::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData>,
                                                               Engine::CancellationToken token) override;
    Engine::Task<bool> TryRevokeAuthenticateAsync(Engine::CancellationToken) override;

private:
    std::string webClientId;
};

class MobileAppleAuthProvider final : public IAuthProvider {
public:
    std::string PlatformType() const override { return PlatformTypeConst::SignInWithApple; }
    Engine::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData>,
                                                               Engine::CancellationToken token) override;
};

}  // namespace Korvin::Auth

// Signing in on a desktop: the system browser shows the sign-in page, which posts its result to a loopback
// port.
#pragma once

#include "packages/auth/providers/auth_provider.h"
#include "packages/auth/providers/local_server.h"

namespace Korvin::Auth {

class BrowserAuthProvider : public IAuthProvider {
public:
    std::string PlatformType() const override { return platformType; }
    // Nobody hears of a closed browser, so the sign-in fails after the time set in KorvinAuthConfig.
    Engine::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData>,
                                                               Engine::CancellationToken token) override;
    Engine::Task<bool> TryRevokeAuthenticateAsync(Engine::CancellationToken) override;

protected:
    BrowserAuthProvider(std::string platformType, std::string clientId, std::string redirectUri);
    virtual PlatformAuthenticateResult ReadPostedResult(const std::string& text) const = 0;

    const std::string platformType, clientId, redirectUri;

private:
    LocalServer server;
};

class StandaloneGoogleAuthProvider final : public BrowserAuthProvider {
public:
    StandaloneGoogleAuthProvider();
    Engine::Task<PlatformAuthenticateResult> AuthenticateAsync(std::shared_ptr<IAuthExtraData> extraData,
                                                               Engine::CancellationToken token) override;

private:
    PlatformAuthenticateResult ReadPostedResult(const std::string& text) const override;
};

class StandaloneAppleAuthProvider final : public BrowserAuthProvider {
public:
    StandaloneAppleAuthProvider();

private:
    PlatformAuthenticateResult ReadPostedResult(const std::string& text) const override;
};

}  // namespace Korvin::Auth

// Assembles an account manager:
//
//     builder.UseKorvinAuthServerHandler().UseSignInWithGoogle().CompleteAuthProviderRegistration().Build()
//
// The first completed registration of the process creates the default auth agent. Later ones reuse it, and
// their providers and suffix have no effect.
#pragma once

#include "packages/auth/providers/auth_provider.h"
#include "packages/nimbra-client/account/account_manager.h"

namespace Nimbra::V2::Client {

class AccountManagerBuilder;

class BuilderStepForAuthProviderRegistration {
public:
    // Starts with the guest provider.
    explicit BuilderStepForAuthProviderRegistration(AccountManagerBuilder& builder);

    BuilderStepForAuthProviderRegistration& UseSignInWithGoogle();
    BuilderStepForAuthProviderRegistration& UseSignInWithApple();
    BuilderStepForAuthProviderRegistration& SetTokenStorageKeySuffix(std::string suffix);
    AccountManagerBuilder& CompleteAuthProviderRegistration();

private:
    BuilderStepForAuthProviderRegistration& ValidateAddAuthProvider(
        std::shared_ptr<Korvin::Auth::IAuthProvider> provider);

    AccountManagerBuilder& accountManagerBuilder;
    Korvin::Auth::AuthProviders providers;
    std::string tokenStorageKeySuffix;
};

class AccountManagerBuilder {
public:
    AccountManagerBuilder();

    const int GameId;

    BuilderStepForAuthProviderRegistration UseKorvinAuthServerHandler() {
        return BuilderStepForAuthProviderRegistration(*this);
    }
    std::shared_ptr<AccountManager> Build() const;
};

}  // namespace Nimbra::V2::Client

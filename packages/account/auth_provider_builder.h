// Collects the sign-in providers that a game offers, in order.
#pragma once

#include "packages/auth/providers/sign_in_providers.h"

namespace Korvin::Account {

// Gathers sign-in providers in call order: each shortcut makes one and hands it to the virtual
// UseProvider, which AuthProviderBuilder implements by appending to its list.
class IAuthProviderBuilder {
public:
    virtual ~IAuthProviderBuilder() = default;

    virtual IAuthProviderBuilder& UseProvider(std::shared_ptr<Auth::IAuthProvider> provider) = 0;
    virtual Auth::AuthProviders GetResult() const = 0;

    IAuthProviderBuilder& UseSignInWithGuest() { return Use<Auth::SignInWithGuestAuthProvider>(); }
    IAuthProviderBuilder& UseSignInWithGoogle() { return Use<Auth::SignInWithGoogleAuthProvider>(); }
    IAuthProviderBuilder& UseSignInWithApple() { return Use<Auth::SignInWithAppleAuthProvider>(); }

private:
    // Provider must be constructible without arguments; one that needs them goes through
    // UseProvider directly.
    template <class Provider>
    IAuthProviderBuilder& Use() {
        return UseProvider(std::make_shared<Provider>());
    }
};

class AuthProviderBuilder final : public IAuthProviderBuilder {
public:
    IAuthProviderBuilder& UseProvider(std::shared_ptr<Auth::IAuthProvider> provider) override {
        providers.push_back(std::move(provider));
        return *this;
    }
    // Returned by value, so providers added later do not show up in a result already taken.
    Auth::AuthProviders GetResult() const override { return providers; }

private:
    Auth::AuthProviders providers;
};

}  // namespace Korvin::Account

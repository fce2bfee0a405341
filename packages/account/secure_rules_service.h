// Signs the account in to the cloud, so that the document store accepts it: the account's id token buys a
// custom token, and that buys a cloud user. AuthAccountService owns it.
#pragma once

#include "packages/account/additional_claims.h"
#include "packages/account/custom_token_response.h"
#include "packages/http/korvin_web_request.h"

namespace Korvin::Account {

class SecureRulesService {
public:
    // Throws when RulesConfig is missing, or its address is malformed.
    SecureRulesService();

    Engine::Task<CustomTokenResponse> GetCustomTokenAsync(
        std::optional<AdditionalClaims> additionalClaims) const;
    // Nothing when the sign-in fails or yields no user.
    Engine::Task<std::optional<Sdk::CloudAuthResult>> AuthenticateFirebaseCustomTokenAsync(
        std::string customToken) const;
    // The two above, one after the other.
    Engine::Task<CustomTokenResponse> SignInWithCustomTokenAsync(
        std::optional<AdditionalClaims> additionalClaims) const;
    Engine::Task<CustomTokenResponse> RefreshFirebaseCustomTokenAsync() const;
    std::optional<Sdk::CloudUser> CurrentUser() const { return Sdk::CloudAuth::Instance().CurrentUser(); }
    void SignOut() const { Sdk::CloudAuth::Instance().SignOut(); }

private:
    Scripting::KorvinHttp::KorvinWebRequest webRequest;
};

}  // namespace Korvin::Account

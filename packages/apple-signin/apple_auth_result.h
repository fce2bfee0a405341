// The outcome of a sign-in with Apple. The token and the code are never logged.
#pragma once

#include <string>
#include <string_view>

namespace Korvin::AppleSignIn {

struct AppleAuthResult {
    explicit AppleAuthResult(std::string errorMessage) : ErrorMessage(std::move(errorMessage)) {}
    AppleAuthResult(std::string userId, std::string idToken, std::string authorizationCode);

    bool Ok() const { return !UserId.empty() && !IdToken.empty(); }

    std::string UserId, IdToken, Audience, AuthorizationCode, ErrorMessage;
};

namespace CredentialUtils {
// Empty, with a warning, when the token cannot be read.
std::string ExtractAudience(std::string_view idToken);
}  // namespace CredentialUtils

}  // namespace Korvin::AppleSignIn

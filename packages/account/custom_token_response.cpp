/*
 * Renders a response for logs, with the code both as a number and as an enum value, and a mask for
 * the token.
 */
#include "packages/account/custom_token_response.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Korvin::Account {

std::string CustomTokenResponse::ToString() const {
    return Engine::Format("code: {0}({1}), errorMsg: {2}, customToken: {3}", code, AuthErrorCode{code},
                          errorMsg, Engine::IsBlank(customToken) ? "null" : "***");
}

}  // namespace Korvin::Account

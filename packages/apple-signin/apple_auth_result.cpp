/*
 * Builds a sign-in result from its parts and reads the audience out of the id token.
 */
#include "packages/apple-signin/apple_auth_result.h"

#include "engine/core/encoding.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "packages/apple-signin/apple_sign_in_klog.h"

namespace Korvin::AppleSignIn {
namespace {

struct IdTokenPayload {
    std::string aud;
};
BOOST_DESCRIBE_STRUCT(IdTokenPayload, (), (aud))

}  // namespace

// Audience is read from the member, not the moved-from argument, which works because IdToken is
// declared before Audience.
AppleAuthResult::AppleAuthResult(std::string userId, std::string idToken, std::string authorizationCode)
    : UserId(std::move(userId)),
      IdToken(std::move(idToken)),
      Audience(CredentialUtils::ExtractAudience(IdToken)),
      AuthorizationCode(std::move(authorizationCode)) {}

std::string CredentialUtils::ExtractAudience(std::string_view idToken) {
    try {
        // The second of the token's dot-separated parts holds the payload; a token without one,
        // such as "abc", makes at(1) throw and ends in the warning.
        const Engine::Bytes payload = Engine::FromBase64Url(Engine::Split(idToken, '.').at(1)).value();
        return Engine::FromJsonText<IdTokenPayload>(payload).aud;
    } catch (const std::exception&) {
        AppleSignInKLog::Warning("Invalid idToken, could not extract audience");
        return {};
    }
}

}  // namespace Korvin::AppleSignIn

#include "packages/auth/providers/credential_factories.h"

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"

namespace Korvin::Auth {

using namespace Engine;

namespace {

void RequireBoth(const std::string& token, const char* otherName, const std::string& other) {
    if (!IsBlank(token) && !IsBlank(other)) return;
    throw ArgumentException(Format("identifierToken or {0} is null or empty. identifierToken: {1}, {0}: {2}",
                                   otherName, IsBlank(token) ? token : "***", other));
}

}  // namespace

GoogleAuthCredentialFactory::GoogleAuthCredentialFactory(std::string identifierToken, std::string webClientId)
    : idToken(std::move(identifierToken)), aud(std::move(webClientId)) {
    RequireBoth(idToken, "webClientId", aud);
}

std::string GoogleAuthCredentialFactory::ToJsonString() const {
    return DumpJson({{"idToken", idToken}, {"aud", aud}});
}

std::string GoogleAuthCredentialFactory::Create(std::string identifierToken, std::string webClientId) {
    return GoogleAuthCredentialFactory(std::move(identifierToken), std::move(webClientId)).ToJsonString();
}

AppleAuthCredentialFactory::AppleAuthCredentialFactory(std::string identifierToken, std::string audience)
    : idToken(std::move(identifierToken)), aud(std::move(audience)) {
    RequireBoth(idToken, "audience", aud);
}

std::string AppleAuthCredentialFactory::ToJsonString() const {
    return DumpJson({{"aud", aud}, {"idToken", idToken}});
}

std::string AppleAuthCredentialFactory::Create(std::string identifierToken, std::string audience) {
    return AppleAuthCredentialFactory(std::move(identifierToken), std::move(audience)).ToJsonString();
}

}  // namespace Korvin::Auth

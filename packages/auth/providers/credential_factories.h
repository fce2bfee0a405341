// The JSON texts by which the platforms' proofs travel to the auth server. A blank input is an
// ArgumentException.
#pragma once

#include <string>

namespace Korvin::Auth {

class GoogleAuthCredentialFactory {
public:
    GoogleAuthCredentialFactory(std::string identifierToken, std::string webClientId);
    std::string ToJsonString() const;
    static std::string Create(std::string identifierToken, std::string webClientId);

private:
    std::string idToken, aud;
};

class AppleAuthCredentialFactory {
public:
    AppleAuthCredentialFactory(std::string identifierToken, std::string audience);
    std::string ToJsonString() const;
    static std::string Create(std::string identifierToken, std::string audience);

private:
    std::string idToken, aud;
};

}  // namespace Korvin::Auth

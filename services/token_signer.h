// Issues and checks the services' JSON Web Tokens (HS256), under a key made at the first start.
#pragma once

#include "services/http.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/database.h"

namespace Services {

class Clock;

// A token is good only for the use it was issued for.
enum class TokenKind {
    Access,        // bearer of the auth routes
    Refresh,       // buys new tokens at reissue
    Id,            // bearer of the custom-token function
    Custom,        // buys a cloud sign-in
    CloudUser,     // bearer of a signed-in cloud user: documents
    CloudRefresh,  // buys a new cloud user token
    GoogleIdentity,
    AppleIdentity,
};

enum class Expiry { Enforce, Ignore };

class TokenSigner {
public:
    // The table of the key, made where it is missing.
    static const char* const Schema;

    TokenSigner(Engine::Database& database, const Clock& clock);

    std::string Issue(TokenKind kind, const std::string& subject, Json claims = Json::object()) const;
    // The claims of a token that this signer issued for `kind`, or nothing.
    std::optional<Json> Verify(std::string_view token, TokenKind kind, Expiry expiry = Expiry::Enforce) const;

private:
    std::string Signature(std::string_view signedPart) const;

    const Clock& clock;
    std::string key;
};

}  // namespace Services

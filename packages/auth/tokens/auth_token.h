// The three JSON Web Tokens of an account, and the claims read from them. Signatures are the server's
// business. No token is ever logged.
#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/errors.h"

namespace Korvin::Auth {

ENGINE_DECLARE_EXCEPTION(InvalidJwtFormatException, Engine::InvalidCastException, "The text is not a JWT.");

struct JwtPayload {
    std::string sub;
    // Unix seconds.
    std::int64_t iat = 0, exp = 0;

    bool operator==(const JwtPayload&) const = default;
};
BOOST_DESCRIBE_STRUCT(JwtPayload, (), (sub, iat, exp))

struct AuthToken {
    std::string accessToken, refreshToken, idToken;

    // Stands for an instant that cannot be read. Such a token never expires.
    static Engine::DateTime InfiniteTime() { return Engine::DateTime::MaxValue(); }

    // Empty when it cannot be read.
    std::string AccountId() const { return ExtractAccountId(accessToken); }
    bool CanReissue() const;
    Engine::DateTime AccessTokenExpiredAt() const { return ExtractExpiredAt(accessToken); }
    Engine::DateTime AccessTokenIssuedAt() const { return ExtractIssuedAt(accessToken); }
    Engine::DateTime IdTokenExpiredAt() const { return ExtractExpiredAt(idToken); }
    Engine::DateTime IdTokenIssuedAt() const { return ExtractIssuedAt(idToken); }
    bool IsAccessTokenExpiringWithin(Engine::DateTime utcNow, Engine::TimeSpan expirationIn) const;
    bool IsIdTokenExpiringWithin(Engine::DateTime utcNow, Engine::TimeSpan expirationIn) const;

    // These two throw for malformed text; the others never do.
    static JwtPayload ExtractJwtPayload(std::string_view token);
    static std::string DecodeBase64(std::string_view data);
    static std::string ExtractAccountId(std::string_view token);
    static Engine::DateTime ExtractIssuedAt(std::string_view token);
    static Engine::DateTime ExtractExpiredAt(std::string_view token);
    static bool IsExpiringWithin(Engine::DateTime expiredAt, Engine::DateTime utcNow,
                                 Engine::TimeSpan expirationIn);

    bool operator==(const AuthToken&) const = default;
};
BOOST_DESCRIBE_STRUCT(AuthToken, (), (accessToken, refreshToken, idToken))

}  // namespace Korvin::Auth

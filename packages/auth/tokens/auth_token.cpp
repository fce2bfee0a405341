#include "packages/auth/tokens/auth_token.h"

#include "engine/core/encoding.h"
#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "packages/auth/auth_klog.h"

namespace Korvin::Auth {

using namespace Engine;

namespace {

JwtPayload PayloadOrEmpty(std::string_view token) {
    try {
        return AuthToken::ExtractJwtPayload(token);
    } catch (const JsonException&) {
        // The parser's own message quotes the text.
        AuthKLog::Verbose("The token's payload is not the expected JSON.");
    } catch (const Exception& error) {
        AuthKLog::Verbose(error.Message());
    }
    return {};
}

DateTime ToInstant(std::int64_t unixSeconds) {
    return unixSeconds > 0 ? DateTime::FromUnixSeconds(unixSeconds) : AuthToken::InfiniteTime();
}

}  // namespace

bool AuthToken::CanReissue() const {
    return !IsBlank(accessToken) && !IsBlank(refreshToken);
}

bool AuthToken::IsAccessTokenExpiringWithin(DateTime utcNow, TimeSpan expirationIn) const {
    return IsExpiringWithin(AccessTokenExpiredAt(), utcNow, expirationIn);
}

bool AuthToken::IsIdTokenExpiringWithin(DateTime utcNow, TimeSpan expirationIn) const {
    return IsExpiringWithin(IdTokenExpiredAt(), utcNow, expirationIn);
}

JwtPayload AuthToken::ExtractJwtPayload(std::string_view token) {
    constexpr std::size_t PartCount = 3;
    if (IsBlank(token)) throw InvalidJwtFormatException("must not be null or empty");
    const std::vector<std::string> parts = Split(token, '.');
    if (parts.size() != PartCount)
        throw InvalidJwtFormatException(Format("jwt must have {0} parts", PartCount));
    return FromJsonText<JwtPayload>(DecodeBase64(parts[1]));
}

// Read in the standard alphabet once the URL one is turned into it, so that a segment written in either
// decodes, padded or not.
std::string AuthToken::DecodeBase64(std::string_view data) {
    std::string text = ReplaceAll(ReplaceAll(data, "-", "+"), "_", "/");
    text.append((4 - text.size() % 4) % 4, '=');
    const std::optional<Bytes> decoded = FromBase64(text);
    if (!decoded) throw FormatException("The token's segment is not valid Base64.");
    return *decoded;
}

std::string AuthToken::ExtractAccountId(std::string_view token) {
    return PayloadOrEmpty(token).sub;
}

DateTime AuthToken::ExtractIssuedAt(std::string_view token) {
    return ToInstant(PayloadOrEmpty(token).iat);
}

DateTime AuthToken::ExtractExpiredAt(std::string_view token) {
    return ToInstant(PayloadOrEmpty(token).exp);
}

bool AuthToken::IsExpiringWithin(DateTime expiredAt, DateTime utcNow, TimeSpan expirationIn) {
    return expiredAt != InfiniteTime() && expiredAt - utcNow <= expirationIn;
}

}  // namespace Korvin::Auth

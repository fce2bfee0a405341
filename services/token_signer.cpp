/*
 * Issues tokens of three Base64url parts joined by dots, and accepts back only those signed with
 * its own key. The key is read from the database when the signer is built, so tokens outlive a
 * restart as long as that row is kept. Issue writes the kind into the "use" claim and Verify
 * compares it through the same TermsOf, so a changed name there invalidates the tokens already
 * handed out.
 */
#include "services/token_signer.h"

#include "engine/core/database.h"
#include "engine/core/digest.h"
#include "engine/core/encoding.h"
#include "engine/core/json.h"
#include "services/clock.h"
#include "services/secrets.h"

#include <stdexcept>

namespace Services {
namespace {

struct TokenTerms {
    const char* Use;
    std::chrono::seconds Lifetime;
};

TokenTerms TermsOf(TokenKind kind) {
    constexpr std::chrono::hours Short(1);
    // A player who comes back after years must still find the account.
    constexpr std::chrono::years Long(10);
    switch (kind) {
        case TokenKind::Access: return {"access", Short};
        case TokenKind::Refresh: return {"refresh", Long};
        case TokenKind::Id: return {"id", Short};
        case TokenKind::Custom: return {"custom", Short};
        case TokenKind::CloudUser: return {"cloud-user", Short};
        case TokenKind::CloudRefresh: return {"cloud-refresh", Long};
        case TokenKind::GoogleIdentity: return {"google-identity", Short};
        case TokenKind::AppleIdentity: return {"apple-identity", Short};
    }
    // Reached only by a value outside the enum, since each kind above returns.
    throw std::invalid_argument("unknown token kind");
}

std::string LoadOrCreateKey(Engine::Database& database) {
    database.ExecuteScript(TokenSigner::Schema);
    // A new key is drawn at each start, but the insert is ignored when the row exists, so the
    // stored key wins.
    database.Execute("INSERT OR IGNORE INTO secrets VALUES ('signing-key', ?)", {RandomHex(32)});
    return database.QueryFirst("SELECT value FROM secrets WHERE name = 'signing-key'").value().Text(0);
}

}  // namespace

const char* const TokenSigner::Schema =
    "CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)";

TokenSigner::TokenSigner(Engine::Database& database, const Clock& clock)
    : clock(clock), key(LoadOrCreateKey(database)) {}

std::string TokenSigner::Issue(TokenKind kind, const std::string& subject, Json claims) const {
    const TokenTerms terms = TermsOf(kind);
    const std::int64_t now = clock.UnixSeconds();
    // These five replace claims of the same name from the caller; others, such as "aud", stay.
    claims["sub"] = subject;
    claims["use"] = terms.Use;
    claims["iat"] = now;
    claims["exp"] = now + terms.Lifetime.count();
    claims["jti"] = RandomHex(8);
    const std::string signedPart =
        Engine::ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + '.' + Engine::ToBase64Url(claims.dump());
    return signedPart + '.' + Signature(signedPart);
}

std::optional<Json> TokenSigner::Verify(std::string_view token, TokenKind kind, Expiry expiry) const {
    const std::size_t lastDot = token.rfind('.');
    const std::string_view signedPart = token.substr(0, lastDot);
    // A text without a dot is refused before a signature is computed. The comparison comes before
    // the decoding, so only signed payloads reach the parser.
    if (lastDot == std::string_view::npos ||
        !SecretsEqual(token.substr(lastDot + 1), Signature(signedPart))) {
        return std::nullopt;
    }
    // The signature is ours, so the rest is known to be well formed.
    Json claims =
        Engine::ParseJson(Engine::FromBase64Url(signedPart.substr(signedPart.find('.') + 1)).value());
    // A token issued at second 1000 for one hour has an exp of 4600 and is expired from second
    // 4600 on.
    const bool expired = claims.at("exp").get<std::int64_t>() <= clock.UnixSeconds();
    // A wrong kind is refused even when expiry is ignored.
    if (TextMember(claims, "use") != TermsOf(kind).Use || (expired && expiry == Expiry::Enforce)) {
        return std::nullopt;
    }
    return claims;
}

std::string TokenSigner::Signature(std::string_view signedPart) const {
    return Engine::ToBase64Url(Engine::HmacSha256(key, signedPart));
}

}  // namespace Services

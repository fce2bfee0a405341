// From an account to a cloud user: the custom-token function, and the sign-in that takes its tokens.
#include "services/routes/routes.h"

namespace Services {
namespace {

// The HTTP status and the code in the body are separate: a bad token gives 401 with code 100.
// Refusals leave the custom token empty.
Response FunctionAnswer(int status, int code, const char* error, const std::string& customToken = {}) {
    return Response::OfJson({{"code", code}, {"errorMsg", error}, {"customToken", customToken}}, status);
}

// Takes the id token that the auth routes issue, not the access token, and the body must name the
// same account.
Response MintCustomToken(const Backend& backend, const Request& request) {
    constexpr int InvalidToken = 100;
    const auto accountId = backend.AccountOf(request.Bearer, TokenKind::Id);
    if (!accountId) {
        return FunctionAnswer(401, InvalidToken, "The id token is not valid.");
    }
    const Json body = request.JsonBody();
    if (TextMember(body, "AccountId") != *accountId) {
        return FunctionAnswer(403, 403, "The id token belongs to another account.");
    }
    // Absent claims are stored as null rather than left out, because SignIn reads this member with
    // at(), which throws when it is missing.
    const Json claims = {{"claims", body.value("AdditionalClaims", Json())}};
    return FunctionAnswer(200, 200, "", backend.Tokens.Issue(TokenKind::Custom, *accountId, claims));
}

// Trades a custom token or a refresh token for a cloud user's tokens. The extra claims carry over.
Response SignIn(const Backend& backend, const std::string& token, TokenKind kind) {
    const auto accountId = backend.AccountOf(token, kind);
    if (!accountId) {
        return {401, "The token is not valid."};
    }
    // The token passed its check just above, but could expire between the two calls. Ignoring
    // expiry here keeps value() from throwing on an empty result.
    const Json claims = {{"claims", backend.Tokens.Verify(token, kind, Expiry::Ignore).value().at("claims")}};
    return Response::OfJson(
        {{"userId", *accountId},
         {"idToken", backend.Tokens.Issue(TokenKind::CloudUser, *accountId, claims)},
         {"refreshToken", backend.Tokens.Issue(TokenKind::CloudRefresh, *accountId, claims)}});
}

}  // namespace

void AddCloudAuthRoutes(Router& router, Backend& backend) {
    router.Add("custom-token", "POST", "/custom-token",
               [&backend](const Request& request) { return MintCustomToken(backend, request); });
    router.Add("cloud-auth", "POST", "/cloud-auth/sign-in", [&backend](const Request& request) {
        return SignIn(backend, TextMember(request.JsonBody(), "customToken"), TokenKind::Custom);
    });
    // Expects the CloudRefresh kind that SignIn issues, not the Refresh kind of the auth routes.
    router.Add("cloud-auth", "POST", "/cloud-auth/refresh", [&backend](const Request& request) {
        return SignIn(backend, TextMember(request.JsonBody(), "refreshToken"), TokenKind::CloudRefresh);
    });
}

}  // namespace Services

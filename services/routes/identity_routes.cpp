// Plays the sign-in platforms: a few test accounts without passwords, for which it signs identity tokens.
#include "services/routes/routes.h"
#include "services/secrets.h"

#include <fmt/format.h>

namespace Services {
namespace {

// Listing and token issue both count from 1 to this number, so each listed account can also sign
// in.
constexpr int TestAccountCount = 3;

// Name is both a part of the route paths and the prefix of the user ids, so a change to it changes
// both.
struct Provider {
    const char* Name;
    TokenKind Identity;

    // Number 2 at Google gives "google-test-2".
    std::string UserId(int number) const { return fmt::format("{}-test-{}", Name, number); }

    // Nothing for a user that this provider does not know.
    std::optional<std::string> IdToken(const Backend& backend, const Json& body) const {
        const std::string userId = TextMember(body, "userId");
        const std::string clientId = TextMember(body, "clientId");
        for (int number = 1; number <= TestAccountCount; ++number) {
            // The id must equal a generated one in full, so "google-test-4" or an id of the other
            // provider finds no match. An empty client id refuses even a known user.
            if (userId == UserId(number) && !clientId.empty()) {
                return backend.Tokens.Issue(Identity, userId, {{"aud", clientId}});
            }
        }
        return std::nullopt;
    }
};

constexpr Provider Google{"google", TokenKind::GoogleIdentity};
constexpr Provider Apple{"apple", TokenKind::AppleIdentity};

Response ListAccounts(const Provider& provider) {
    Json accounts = Json::array();
    for (int number = 1; number <= TestAccountCount; ++number) {
        accounts.push_back(
            {{"userId", provider.UserId(number)}, {"name", fmt::format("Test account {}", number)}});
    }
    return Response::OfJson(accounts);
}

// The page that ends Apple's web flow: it hands its message to the app through the web view's bridge.
Response RedirectPage(const Backend& backend, const Json& body) {
    // The error stands unless a token is issued, so a refusal also reaches the app as a page with
    // status 200.
    Json message = {{"type", "error"}, {"value", Json::object()}};
    if (const auto idToken = Apple.IdToken(backend, body)) {
        // The lookup of userId succeeds here, since IdToken has just matched that member of the
        // same body.
        message = {{"type", "complete"},
                   {"value", {{"user", body.at("userId")}, {"id_token", *idToken}, {"code", RandomHex(16)}}}};
    }
    return {200,
            "<!doctype html>\n<title>Signing in</title>\n"
            "<script id=\"message\" type=\"application/json\">" +
                message.dump() +
                "</script>\n<script>window.Bridge.call(document.getElementById('message').text);</script>\n",
            "text/html; charset=utf-8"};
}

}  // namespace

void AddIdentityRoutes(Router& router, Backend& backend) {
    // The handlers copy the provider, because the list of this loop is gone when requests arrive.
    // The backend is held by reference and must outlive the router.
    for (const Provider& provider : {Google, Apple}) {
        const std::string base = fmt::format("/identity/{}", provider.Name);
        router.Add("identity", "GET", base + "/accounts",
                   [provider](const Request&) { return ListAccounts(provider); });
        router.Add("identity", "POST", base + "/token", [&backend, provider](const Request& request) {
            const auto idToken = provider.IdToken(backend, request.JsonBody());
            return idToken ? Response::OfJson({{"idToken", *idToken}})
                           : Response{400, "Unknown test account, or no client id."};
        });
    }
    router.Add("identity", "POST", "/apple-auth-redirect",
               [&backend](const Request& request) { return RedirectPage(backend, request.JsonBody()); });
}

}  // namespace Services

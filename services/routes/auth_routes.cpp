// The auth server: login, reissue, linking and deletion. An outcome is a result code under HTTP 200;
// only a bad token is an HTTP error.
#include "services/routes/routes.h"

#include <algorithm>
#include <charconv>

namespace Services {
namespace {

// The numbers go out in the answer as they stand, so changing one changes what clients receive.
enum ResultCode {
    Success = 0,
    MissingArgument = 1,
    InvalidToken = 100,
    InvalidPlatformCredentials = 101,
    NotFoundAccount = 200,
    NotFoundPlatform = 400,
    DuplicatePlatform = 401,
    LastPlatform = 402,
};

// Ends a request early, with nothing written.
struct Refusal {
    ResultCode Code;
};

// Answer(LastPlatform) gives HTTP 200 with resultCode 402 and a null result, and
// Answer(InvalidToken) gives HTTP 401 with resultCode 100.
Response Answer(ResultCode code, const Json& result = nullptr) {
    return Response::OfJson({{"resultCode", code}, {"result", result}}, code == InvalidToken ? 401 : 200);
}

// Passes a non-empty argument through, so that handlers can check a value in the expression that
// reads it.
std::string Required(std::string argument) {
    if (argument.empty()) {
        throw Refusal{MissingArgument};
    }
    return argument;
}

std::int64_t GameIdOf(const Json& body) {
    const auto found = body.find("gameId");
    // Only a JSON integer counts: 7 is taken, while "7" in quotes and 7.5 are refused like a
    // missing member.
    if (found == body.end() || !found->is_number_integer()) {
        throw Refusal{MissingArgument};
    }
    return found->get<std::int64_t>();
}

std::int64_t GameIdOf(const Request& request) {
    const std::string text = request.QueryValue("gameId");
    std::int64_t gameId = 0;
    // An empty text, one that does not start with a number, and one too large for 64 bits all end
    // here.
    if (std::from_chars(text.data(), text.data() + text.size(), gameId).ec != std::errc()) {
        throw Refusal{MissingArgument};
    }
    return gameId;
}

// The account named in a request, which must be the bearer's own.
std::string OwnAccount(const Backend& backend, const Request& request, std::string accountId) {
    // An empty optional differs from every string, so a token that yields no account is refused
    // here as well, even when the request names an empty account.
    if (backend.AccountOf(request.Bearer, TokenKind::Access) != accountId) {
        throw Refusal{InvalidToken};
    }
    return accountId;
}

// Turns a platform's identity token into the user it proves. The credentials are themselves JSON
// text with the token and the audience it was made for. The user id comes from the verified
// claims, never from what the request says about itself.
PlatformUser ProvenUser(const Backend& backend, std::int64_t gameId, const std::string& platform,
                        const std::string& credentials) {
    if (platform != GooglePlatform && platform != ApplePlatform) {
        throw Refusal{InvalidPlatformCredentials};
    }
    const Json proof = JsonObjectOf(credentials);
    // Each platform has its own kind of token, so a Google token does not pass as an Apple one by
    // changing the platform's name. The check above leaves only these two.
    const TokenKind kind = platform == GooglePlatform ? TokenKind::GoogleIdentity : TokenKind::AppleIdentity;
    const std::optional<Json> claims = backend.Tokens.Verify(TextMember(proof, "idToken"), kind);
    if (!claims || TextMember(*claims, "aud") != TextMember(proof, "aud")) {
        throw Refusal{InvalidPlatformCredentials};
    }
    return {gameId, platform, TextMember(*claims, "sub")};
}

// Shared by AddPlatform and OverwritePlatform, so that both demand the same proof before they link
// anything.
PlatformUser NewPlatformUser(const Backend& backend, const Json& body) {
    return ProvenUser(backend, GameIdOf(body), Required(TextMember(body, "newPlatformType")),
                      TextMember(body, "newPlatformCredentials"));
}

// The three have separate uses: the access token is the bearer for the account routes, the refresh
// token goes to Reissue, and the id token is what the custom-token function asks for.
Json IssueTokens(const Backend& backend, const std::string& accountId) {
    return {{"accessToken", backend.Tokens.Issue(TokenKind::Access, accountId)},
            {"refreshToken", backend.Tokens.Issue(TokenKind::Refresh, accountId)},
            {"idToken", backend.Tokens.Issue(TokenKind::Id, accountId)}};
}

// Login and registration in one: a platform user without an account gets a new one. The
// credentials are proven before the first write, so a refused login creates nothing.
Response Authenticate(Backend& backend, const Request& request) {
    const Json body = request.JsonBody();
    const std::string deviceId = Required(TextMember(body, "uuid"));
    const std::string platform = Required(TextMember(body, "platformType"));
    // A guest proves nothing further: the device id and the game together are the identity.
    const PlatformUser user = platform == GuestPlatform ? AccountStore::Guest(GameIdOf(body), deviceId)
                                                        : ProvenUser(backend, GameIdOf(body), platform,
                                                                     TextMember(body, "platformCredentials"));

    const std::optional<AccountSince> known = backend.Accounts.Find(user);
    const std::string accountId = known ? known->AccountId : backend.Accounts.Create(user);
    // Done for known accounts too, so that a login from a second device is recorded.
    backend.Accounts.RecordDevice(accountId, deviceId);

    Json result = IssueTokens(backend, accountId);
    result["accountId"] = accountId;
    result["isNewAccount"] = !known;
    return Answer(Success, result);
}

Response Reissue(Backend& backend, const Request& request) {
    const auto accountId =
        backend.AccountOf(TextMember(request.JsonBody(), "refreshToken"), TokenKind::Refresh);
    // The access token may have expired, since replacing it is the point of the call, but it must
    // name the refresh token's account. The test for an empty accountId comes first because two
    // empty optionals compare equal, which would let two bad tokens through.
    if (!accountId || backend.AccountOf(request.Bearer, TokenKind::Access, Expiry::Ignore) != accountId) {
        return Answer(InvalidToken);
    }
    return Answer(Success, IssueTokens(backend, *accountId));
}

Response ListDeviceAccounts(Backend& backend, const Request& request) {
    const std::string deviceId = Required(request.QueryValue("uuid"));
    const std::int64_t gameId = GameIdOf(request);
    Json accounts = Json::array();
    for (const AccountSince& account : backend.Accounts.AccountsOfDevice(gameId, deviceId)) {
        // The id is only the place in this answer, "1" for the first account, because the size is
        // read before the entry is added. It is no key to look an account up by.
        accounts.push_back({{"id", std::to_string(accounts.size() + 1)},
                            {"accountId", account.AccountId},
                            {"uuid", deviceId},
                            {"gameId", gameId},
                            {"createdDate", ToIso8601(account.UnixMilliseconds)}});
    }
    return Answer(Success, accounts);
}

Response ListPlatforms(Backend& backend, const Request& request) {
    const std::string accountId = Required(request.QueryValue("accountId"));
    if (!backend.Accounts.Exists(accountId)) {
        return Answer(NotFoundAccount);
    }
    Json platforms = Json::array();
    for (const std::string& platform : backend.Accounts.Platforms(accountId)) {
        platforms.push_back({{"platformType", platform}});
    }
    return Answer(Success, platforms);
}

// Linking the same platform user again succeeds without a write, so a client may repeat the
// request. One held by another account is left alone, and the answer names the holder.
Response AddPlatform(Backend& backend, const Request& request) {
    const Json body = request.JsonBody();
    const std::string accountId = OwnAccount(backend, request, TextMember(body, "accountId"));
    const PlatformUser user = NewPlatformUser(backend, body);
    const std::optional<AccountSince> holder = backend.Accounts.Find(user);
    if (!holder) {
        backend.Accounts.Link(accountId, user);
    } else if (holder->AccountId != accountId) {
        return Answer(DuplicatePlatform, {{"code", DuplicatePlatform},
                                          {"accountId", holder->AccountId},
                                          {"linkedDate", ToIso8601(holder->UnixMilliseconds)}});
    }
    return Answer(Success);
}

// Unlike AddPlatform, it links without looking for a holder, so it never answers
// DuplicatePlatform.
Response OverwritePlatform(Backend& backend, const Request& request) {
    const Json body = request.JsonBody();
    const std::string accountId = OwnAccount(backend, request, TextMember(body, "accountId"));
    backend.Accounts.Link(accountId, NewPlatformUser(backend, body));
    return Answer(Success);
}

Response DeletePlatform(Backend& backend, const Request& request) {
    const std::string accountId = OwnAccount(backend, request, request.QueryValue("accountId"));
    const std::string platform = Required(request.QueryValue("platformType"));
    const std::vector<std::string> linked = backend.Accounts.Platforms(accountId);
    // Tested before the count, so naming a platform that is not linked gives NotFoundPlatform even
    // when the account has just one.
    if (std::ranges::find(linked, platform) == linked.end()) {
        return Answer(NotFoundPlatform);
    }
    // Login finds an account through its platform user, so an account without any could not be
    // reached again.
    if (linked.size() == 1) {
        return Answer(LastPlatform);
    }
    backend.Accounts.Unlink(accountId, platform);
    return Answer(Success);
}

Response DeleteAccount(Backend& backend, const Request& request) {
    // OwnAccount throws before Delete is called, so a token of another account deletes nothing.
    backend.Accounts.Delete(OwnAccount(backend, request, request.QueryValue("accountId")));
    return Answer(Success);
}

}  // namespace

// Wraps each handler in one transaction and turns a thrown Refusal into its answer. The routes
// keep a reference to the backend, which must outlive the router's use of them.
void AddAuthRoutes(Router& router, Backend& backend) {
    const auto add = [&](const char* method, const char* path, Response (*handle)(Backend&, const Request&)) {
        // The handler is captured by value, because add's parameters are gone by the time a
        // request arrives.
        router.Add("auth", method, path, [&backend, handle](const Request& request) {
            try {
                Engine::Database::Transaction transaction(backend.Database);
                Response response = handle(backend, request);
                // A Refusal skips the commit, but a handler that returns an error code still
                // reaches it. Handlers must therefore return such codes before their first write.
                transaction.Commit();
                return response;
            } catch (const Refusal& refusal) {
                return Answer(refusal.Code);
            }
        });
    };
    add("POST", "/api/v2/auth", Authenticate);
    add("POST", "/api/v1/auth/reissue", Reissue);
    add("GET", "/api/v1/auth/uuid", ListDeviceAccounts);
    add("GET", "/api/v1/auth/platforms", ListPlatforms);
    add("POST", "/api/v2/auth/platforms", AddPlatform);
    add("POST", "/api/v2/auth/platforms/overwrite", OverwritePlatform);
    add("DELETE", "/api/v2/auth/platforms", DeletePlatform);
    add("DELETE", "/api/v1/auth/account", DeleteAccount);
}

}  // namespace Services

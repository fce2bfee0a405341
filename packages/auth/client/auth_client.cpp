/*
 * Sends the auth server's operations over HTTP and turns the answers into DTOs. Each exchange goes
 * through Read, which logs a failure and gives a default answer in its place. The constructor
 * makes two requests from one builder: a public one for sign-in and lookups, and an authorized one
 * that adds the stored token and may reissue and retry. Answers that carry tokens, from sign-in
 * and reissue, also pass RequireTokens before the caller sees them.
 */
#include "packages/auth/client/auth_client.h"

#include <source_location>

#include "packages/auth/auth_klog.h"
#include "packages/auth/auth_settings.h"
#include "packages/auth/client/auth_token_middleware.h"
#include "packages/configuration/korvin_config.h"
#include "packages/http/decorating_middlewares.h"

namespace Korvin::Auth {

using namespace Engine;
using namespace Scripting::KorvinHttp;

namespace {

// The exchange is awaited inside the try, so an exception it ends with becomes a default Output
// instead of reaching the caller. The default argument is evaluated at the call, so the log names
// the client method and not Read.
template <class Output>
Task<Output> Read(Task<HttpResponseContext> exchange,
                  std::source_location caller = std::source_location::current()) {
    try {
        const HttpResponseContext response = co_await exchange;
        // A body that yields no Output gives the default answer too. The status is not checked
        // here, so an error reply with a readable body keeps the result code the server sent.
        co_return response.GetBodyAs<Output>().value_or(Output());
    } catch (const std::exception& error) {
        AuthKLog::Error(error.what(), caller);
        co_return Output();
    }
}

RequestOptions SessionTag(bool useNextSessionId) {
    return {.MiddlewareContext = std::make_shared<EventLogPayloadHeadersMiddlewareCtx>(useNextSessionId)};
}

// Taken at its word, a success without tokens would overwrite the stored ones with blanks.
template <class Output>
Output RequireTokens(Output answer, const AuthToken& tokens) {
    // A failed answer passes unchanged, so its result code survives.
    if (!answer.Success() || tokens.CanReissue()) return answer;
    AuthKLog::Error("The auth server reported success, but sent no tokens.");
    return {};
}

}  // namespace

AuthClient::AuthClient() {
    const KorvinAuthConfig& config = KorvinAuthConfig::Required();
    KorvinWebRequestBuilder builder;
    builder
        .UseBaseAddress(Uri::ParseAbsolute(KorvinConfig::Env::IsProduction ? config.ProdAuthServerBaseUrl()
                                                                           : config.DevAuthServerBaseUrl()))
        .UseKorvinHeaders()
        .UseKorvinQueryParams()
        .UseEventLogPayloadHeaders()
        .UseRequestResponseVerboseLogging(AuthKLog::Logger());
    // Built before UseAuthToken touches the builder; the other way round, sign-in would go through
    // the token middleware too.
    publicWebRequest = builder.Build();
    authorizedWebRequest = UseAuthToken(builder).Build();
}

// Uses the public request, since there may be no stored tokens before a sign-in.
Task<AuthenticateOutputDto> AuthClient::AuthenticateAsync(AuthenticateInputDto input, Token token) const {
    const auto answer = co_await Read<AuthenticateOutputDto>(
        publicWebRequest.PostAsync(Routes::Authenticate, ToJson(input), SessionTag(true), token));
    co_return RequireTokens(answer, answer.result.Tokens());
}

Task<GetAccountsByUUidOutputDto> AuthClient::GetAccountsByUuidAsync(GetAccountsByUuidInputDto input,
                                                                    Token token) const {
    const TextPairs query = {{"gameId", std::to_string(input.gameId)}, {"uuid", input.uuid}};
    return Read<GetAccountsByUUidOutputDto>(publicWebRequest.GetAsync(Routes::Uuid, {query}, token));
}

Task<GetPlatformsOutputDto> AuthClient::GetPlatformsAsync(GetPlatformsInputDto input, Token token) const {
    const TextPairs query = {{"accountId", input.accountId}, {"gameId", std::to_string(input.gameId)}};
    return Read<GetPlatformsOutputDto>(publicWebRequest.GetAsync(Routes::GetPlatforms, {query}, token));
}

Task<AddPlatformOutputDto> AuthClient::AddPlatformAsync(AddPlatformInputDto input, Token token) const {
    return Read<AddPlatformOutputDto>(
        authorizedWebRequest.PostAsync(Routes::AddPlatform, ToJson(input), {}, token));
}

Task<DeletePlatformOutputDto> AuthClient::DeletePlatformAsync(DeletePlatformInputDto input,
                                                              Token token) const {
    const TextPairs query = {{"accountId", input.accountId},
                             {"platformType", input.platformType},
                             {"gameId", std::to_string(input.gameId)}};
    return Read<DeletePlatformOutputDto>(
        authorizedWebRequest.DeleteAsync(Routes::DeletePlatform, {query}, token));
}

Task<OverwritePlatformOutputDto> AuthClient::OverwritePlatformAsync(OverwritePlatformInputDto input,
                                                                    Token token) const {
    return Read<OverwritePlatformOutputDto>(
        authorizedWebRequest.PostAsync(Routes::OverwritePlatform, ToJson(input), {}, token));
}

Task<DeleteAccountOutputDto> AuthClient::DeleteAccountAsync(std::string accountId, Token token) const {
    const TextPairs query = {{"accountId", accountId}};
    return Read<DeleteAccountOutputDto>(
        authorizedWebRequest.DeleteAsync(Routes::DeleteAccount, {query}, token));
}

// The middleware of the authorized request hands back any answer on this path as it is, so a
// rejected reissue does not set off another.
Task<ReissueOutputDto> AuthClient::ReissueAsync(ReissueInputDto input, Token token) const {
    const auto answer = co_await Read<ReissueOutputDto>(authorizedWebRequest.PostAsync(
        Routes::Reissue, ToJson(input), SessionTag(input.useNextSessionId), token));
    // answer stays const and is copied: the second argument refers into it, and a real move could
    // empty the tokens before they are checked.
    co_return RequireTokens(answer, answer.result);
}

}  // namespace Korvin::Auth

// Signs a request with the stored token. When the answer calls that token invalid, it reissues the tokens and
// repeats the request, once.
#pragma once

#include "packages/http/korvin_web_request_builder.h"

namespace Korvin::Auth {

namespace Http = Scripting::KorvinHttp;

class AuthClient;

enum class ValidationTokenType { AccessToken, IdToken };

// HTTP 401, or code 100 under either of the names that the servers use.
bool IsInvalidTokenResponse(const Http::HttpResponseContext& response);
using InvalidTokenPredicate = std::function<bool(const Http::HttpResponseContext&)>;

class AuthTokenMiddleware final : public Http::IHttpMiddleware {
public:
    AuthTokenMiddleware(ValidationTokenType validationTokenType, InvalidTokenPredicate isInvalidTokenResponse)
        : validationTokenType(validationTokenType),
          isInvalidTokenResponse(std::move(isInvalidTokenResponse)) {}

    Engine::Task<Http::HttpResponseContext> ProcessAsync(Http::HttpRequestContext* request,
                                                         Http::MiddlewareNextHandler next,
                                                         Engine::CancellationToken token) override;
    void SetAuthTokenToHeader(Http::HttpRequestContext& request) const;

private:
    ValidationTokenType validationTokenType;
    InvalidTokenPredicate isInvalidTokenResponse;
    // Made on first use, since every client has a middleware like this one.
    std::shared_ptr<AuthClient> reissuer;
};

Http::KorvinWebRequestBuilder& UseAuthToken(
    Http::KorvinWebRequestBuilder& builder,
    ValidationTokenType validationTokenType = ValidationTokenType::AccessToken,
    InvalidTokenPredicate isInvalidTokenResponse = IsInvalidTokenResponse);

}  // namespace Korvin::Auth

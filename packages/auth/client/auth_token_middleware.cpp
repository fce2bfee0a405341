/*
 * Puts a stored token on each outgoing request and, when the answer calls it invalid, reissues the
 * tokens and sends the request once more. The storage's generation, noted before the first send,
 * guards both the decision to reissue and the saving of the new tokens. When the reissue is
 * skipped or fails, the caller gets the first answer unchanged.
 */
#include "packages/auth/client/auth_token_middleware.h"

#include "packages/auth-session/korvin_uuid.h"
#include "packages/auth/auth_klog.h"
#include "packages/auth/client/auth_client.h"
#include "packages/auth/tokens/auth_token_storage.h"

namespace Korvin::Auth {

using namespace Engine;
using namespace Http;

namespace {

struct BaseResponseBody : BaseOutputDto {
    int code = 0;
};
BOOST_DESCRIBE_STRUCT(BaseResponseBody, (BaseOutputDto), (code))

}  // namespace

bool IsInvalidTokenResponse(const HttpResponseContext& response) {
    // A 401 settles it without the body. Otherwise the body decides whatever the status, so a 200
    // carrying InvalidToken counts as well.
    if (response.StatusCode == 401) return true;
    const auto body = response.TryGetBodyAs<BaseResponseBody>();
    return body && (body->Code() == EResultCode::InvalidToken ||
                    EResultCode{body->code} == EResultCode::InvalidToken);
}

KorvinWebRequestBuilder& UseAuthToken(KorvinWebRequestBuilder& builder,
                                      ValidationTokenType validationTokenType,
                                      InvalidTokenPredicate isInvalidTokenResponse) {
    return builder.AddMiddleware(
        std::make_shared<AuthTokenMiddleware>(validationTokenType, std::move(isInvalidTokenResponse)));
}

void AuthTokenMiddleware::SetAuthTokenToHeader(HttpRequestContext& request) const {
    // Read afresh at each call, so the call before the retry picks up the tokens just saved.
    const AuthToken tokens = AuthTokenStorage::LastCreatedInstance()->Get();
    const bool sendsId = validationTokenType == ValidationTokenType::IdToken;
    request.SetHeader("Authorization", "Bearer " + (sendsId ? tokens.idToken : tokens.accessToken));
}

Task<HttpResponseContext> AuthTokenMiddleware::ProcessAsync(HttpRequestContext* request,
                                                            MiddlewareNextHandler next,
                                                            CancellationToken token) {
    const std::shared_ptr<AuthTokenStorage> storage = AuthTokenStorage::LastCreatedInstance();
    const std::uint64_t generation = storage->Generation();
    SetAuthTokenToHeader(*request);
    HttpResponseContext first = co_await next(request);

    const std::string path = request->Uri().AbsolutePath();
    if (path == Routes::Reissue || path == Routes::Authenticate || !isInvalidTokenResponse(first))
        co_return first;

    const AuthToken old = storage->Get();
    if (!old.CanReissue() || storage->Generation() != generation) {
        AuthKLog::Verbose("AuthTokenMiddleware::Could not reissue token. retrying skipped");
        co_return first;
    }
    AuthKLog::Warning(
        "AuthTokenMiddleware::Detected invalid token. Attempting to reissue token and retry the request "
        "once.");
    // Made on first need: an AuthClient builds a request with this kind of middleware in it, so
    // making one in the constructor would recurse without end.
    if (!reissuer) reissuer = std::make_shared<AuthClient>();
    const ReissueOutputDto reissued = co_await reissuer->ReissueAsync(
        {false, old.accessToken, old.refreshToken, KorvinUUID::GetUniqueId()}, token);
    // Saving has to come before the retry, which takes its token from the storage. The generation
    // is passed along because the stored tokens may also change while the reissue is awaited.
    if (!reissued.Success() || !storage->TrySaveReissued(reissued.result, generation)) co_return first;

    request->ResetMiddleware(*this);
    SetAuthTokenToHeader(*request);
    // The second answer is not checked, so another 401 goes to the caller instead of starting a
    // loop.
    co_return co_await next(request);
}

}  // namespace Korvin::Auth

#include "packages/http/korvin_web_request.h"

#include "engine/net/web_request.h"
#include "packages/settings-assets/zombie_object.h"

namespace Korvin::Scripting::KorvinHttp {

using namespace Engine;
using Answer = KorvinWebRequest::Answer;

namespace {

// A request that passes either limit ends with status 0.
struct KorvinHttpSettings : ZombieObject<KorvinHttpSettings> {
    double ConnectTimeoutSeconds = 0, StallTimeoutSeconds = 0;
};
BOOST_DESCRIBE_STRUCT(KorvinHttpSettings, (), (ConnectTimeoutSeconds, StallTimeoutSeconds))

}  // namespace

Answer KorvinWebRequest::GetAsync(std::string uri, RequestOptions options, Token token) const {
    return SendAsync("GET", std::move(uri), nullptr, std::move(options), std::move(token));
}

Answer KorvinWebRequest::DeleteAsync(std::string uri, RequestOptions options, Token token) const {
    return SendAsync("DELETE", std::move(uri), nullptr, std::move(options), std::move(token));
}

Answer KorvinWebRequest::PostAsync(std::string uri, Json body, RequestOptions options, Token token) const {
    return SendAsync("POST", std::move(uri), std::move(body), std::move(options), std::move(token));
}

Answer KorvinWebRequest::PutAsync(std::string uri, Json body, RequestOptions options, Token token) const {
    return SendAsync("PUT", std::move(uri), std::move(body), std::move(options), std::move(token));
}

Answer KorvinWebRequest::PatchAsync(std::string uri, Json body, RequestOptions options, Token token) const {
    return SendAsync("PATCH", std::move(uri), std::move(body), std::move(options), std::move(token));
}

Answer KorvinWebRequest::SendAsync(std::string method, std::string uri, Json body, RequestOptions options,
                                   Token token) const {
    if (method != "GET" && method != "DELETE") options.QueryParams.clear();
    HttpRequestContext request(
        UriBuilderExt::AppendQueryParams(UriBuilderExt::ResolveUri(BaseAddress, uri), options.QueryParams),
        middlewares);
    request.Method = std::move(method);
    request.Body = std::move(body);
    request.MiddlewareContext = std::move(options.MiddlewareContext);
    request.AppendHeaders(options.Headers);
    co_return co_await InvokeMiddlewareChain(&request, token);
}

Answer KorvinWebRequest::InvokeMiddlewareChain(HttpRequestContext* request, Token token) {
    if (!request->HasNextMiddleware()) return SendWebRequestAsync(request, token);
    const auto next = [token](HttpRequestContext* passedOn) {
        return InvokeMiddlewareChain(passedOn, token);
    };
    return (*request->middlewares)[++request->cursor]->ProcessAsync(request, next, token);
}

Answer KorvinWebRequest::SendWebRequestAsync(HttpRequestContext* request, Token token) {
    const KorvinHttpSettings& settings = KorvinHttpSettings::Required();
    WebRequest exchange{.Method = request->Method,
                        .Url = request->Uri().ToString(),
                        .Headers = request->RequestHeaders(),
                        .Limits = {settings.ConnectTimeoutSeconds, settings.StallTimeoutSeconds}};
    if (request->HasBody()) {
        exchange.Body = DumpJson(request->Body);
        if (!FindPair(exchange.Headers, "Content-Type"))
            exchange.Headers.emplace_back("Content-Type", request->ContentType);
    }
    WebResponse response = co_await SendWebRequest(exchange, token);
    co_return {exchange.Url, response.Status, std::move(response.Body), std::move(response.Headers)};
}

}  // namespace Korvin::Scripting::KorvinHttp

// The service packages' HTTP client: sends JSON through a fixed chain of middlewares. An error status and a
// failed connection are answers like any other. A request that is under way needs nothing of its client.
#pragma once

#include "packages/http/http_context.h"

namespace Korvin::Scripting::KorvinHttp {

struct RequestOptions {
    // Only for GET and DELETE.
    Engine::TextPairs QueryParams;
    Engine::TextPairs Headers;
    std::shared_ptr<IMiddlewareContext> MiddlewareContext;
};

class KorvinWebRequest {
public:
    using Answer = Engine::Task<HttpResponseContext>;
    using Token = Engine::CancellationToken;

    explicit KorvinWebRequest(Middlewares middlewares = {})
        : middlewares(std::make_shared<const Middlewares>(std::move(middlewares))) {}

    std::optional<Engine::Uri> BaseAddress;

    // `uri` may be relative to the base address; the empty text is the base address itself.
    Answer GetAsync(std::string uri, RequestOptions options = {}, Token token = {}) const;
    Answer DeleteAsync(std::string uri, RequestOptions options = {}, Token token = {}) const;
    // A null body sends none. Engine::ToJson makes one from a record.
    Answer PostAsync(std::string uri, Engine::Json body, RequestOptions options = {}, Token token = {}) const;
    Answer PutAsync(std::string uri, Engine::Json body, RequestOptions options = {}, Token token = {}) const;
    Answer PatchAsync(std::string uri, Engine::Json body, RequestOptions options = {},
                      Token token = {}) const;

private:
    Answer SendAsync(std::string method, std::string uri, Engine::Json body, RequestOptions options,
                     Token token) const;
    static Answer InvokeMiddlewareChain(HttpRequestContext* request, Token token);
    static Answer SendWebRequestAsync(HttpRequestContext* request, Token token);

    std::shared_ptr<const Middlewares> middlewares;
};

}  // namespace Korvin::Scripting::KorvinHttp

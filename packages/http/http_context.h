// A request on its way through a client's middlewares, and the answer on its way back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/cancellation.h"
#include "engine/core/json.h"
#include "engine/core/task.h"
#include "engine/net/uri.h"

namespace Korvin::Scripting::KorvinHttp {

class IHttpMiddleware;
using Middlewares = std::vector<std::shared_ptr<IHttpMiddleware>>;

// What a caller tells a particular middleware about one request.
class IMiddlewareContext {
public:
    virtual ~IMiddlewareContext() = default;
};

class HttpRequestContext {
public:
    HttpRequestContext(Engine::Uri uri, std::shared_ptr<const Middlewares> middlewares)
        : uri(std::move(uri)), middlewares(std::move(middlewares)) {}

    std::string Method = "GET";
    // Null for none.
    Engine::Json Body;
    std::string ContentType = "application/json";
    std::shared_ptr<IMiddlewareContext> MiddlewareContext;

    const Engine::Uri& Uri() const { return uri; }
    void AppendQueryParam(const std::string& name, const std::string& value);
    bool HasBody() const { return !Body.is_null(); }

    // Names are told apart by their case.
    const Engine::TextPairs& RequestHeaders() const { return headers; }
    void SetHeader(const std::string& key, std::string value);
    void AppendHeaders(const Engine::TextPairs& more);

    // Makes the next call of `next` run everything after that middleware again.
    void ResetMiddleware(const IHttpMiddleware& currentMiddleware);
    bool HasNextMiddleware() const { return cursor + 1 < std::ssize(*middlewares); }

private:
    friend class KorvinWebRequest;

    Engine::Uri uri;
    Engine::TextPairs headers;
    std::shared_ptr<const Middlewares> middlewares;
    int cursor = -1;
};

struct HttpResponseContext {
    std::string Uri;
    // 0 when no answer arrived.
    int StatusCode = 0;
    Engine::Bytes RawBody;
    Engine::TextPairs ResponseHeaders;

    // Nothing for an empty body or a null. Throws JsonException, which does not quote the body.
    template <class T>
    std::optional<T> GetBodyAs() const {
        return Engine::FromJson<std::optional<T>>(ParseBody());
    }
    // Nothing, with a warning, where GetBodyAs would throw.
    template <class T>
    std::optional<T> TryGetBodyAs() const {
        try {
            return GetBodyAs<T>();
        } catch (const Engine::JsonException& error) {
            WarnOfUnreadableBody(error);
            return std::nullopt;
        }
    }

    Engine::Json ParseBody() const;
    static void WarnOfUnreadableBody(const Engine::JsonException& error);
};

// Runs the rest of the chain.
using MiddlewareNextHandler = std::function<Engine::Task<HttpResponseContext>(HttpRequestContext*)>;

// One middleware serves every request of its client, so it keeps nothing of any one of them.
class IHttpMiddleware {
public:
    virtual ~IHttpMiddleware() = default;
    // The request outlives the task.
    virtual Engine::Task<HttpResponseContext> ProcessAsync(HttpRequestContext* request,
                                                           MiddlewareNextHandler next,
                                                           Engine::CancellationToken token) = 0;
};

namespace UriBuilderExt {
// Without a base the target must be absolute.
Engine::Uri ResolveUri(const std::optional<Engine::Uri>& baseAddress, const std::string& target);
// A name that occurs again is written once, with its values joined by commas.
Engine::Uri AppendQueryParams(const Engine::Uri& uri, const Engine::TextPairs& queryParams);
}  // namespace UriBuilderExt

// The value under exactly that name, or null.
const std::string* FindPair(const Engine::TextPairs& pairs, const std::string& name);

}  // namespace Korvin::Scripting::KorvinHttp

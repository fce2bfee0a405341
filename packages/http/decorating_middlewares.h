// The middlewares that add headers or query parameters to a request and pass it on.
#pragma once

#include "packages/http/http_context.h"

namespace Korvin::Scripting::KorvinHttp {

// "dev", "qa" or "prod".
std::string EnvironmentName();

class DecoratingMiddleware : public IHttpMiddleware {
public:
    Engine::Task<HttpResponseContext> ProcessAsync(HttpRequestContext* request, MiddlewareNextHandler next,
                                                   Engine::CancellationToken) final;

private:
    virtual void Decorate(HttpRequestContext& request) const = 0;
};

// The two default middlewares leave alone what the request already has.
class DefaultHeadersMiddleware final : public DecoratingMiddleware {
public:
    explicit DefaultHeadersMiddleware(std::shared_ptr<const Engine::TextPairs> defaults)
        : defaults(std::move(defaults)) {}

private:
    void Decorate(HttpRequestContext& request) const override;

    std::shared_ptr<const Engine::TextPairs> defaults;
};

class DefaultQueryParamsMiddleware final : public DecoratingMiddleware {
public:
    explicit DefaultQueryParamsMiddleware(std::shared_ptr<const Engine::TextPairs> defaults)
        : defaults(std::move(defaults)) {}

private:
    void Decorate(HttpRequestContext& request) const override;

    std::shared_ptr<const Engine::TextPairs> defaults;
};

// The account and the game.
class KorvinHeadersMiddleware final : public DecoratingMiddleware {
    void Decorate(HttpRequestContext& request) const override;
};

// Tags a request, such as a login, with the session that will start after it.
struct EventLogPayloadHeadersMiddlewareCtx final : IMiddlewareContext {
    explicit EventLogPayloadHeadersMiddlewareCtx(bool useNextSessionId = false)
        : UseNextSessionId(useNextSessionId) {}

    bool UseNextSessionId;
};

// What the server needs to log an event of its own: build, device and session.
class EventLogPayloadHeadersMiddleware final : public DecoratingMiddleware {
public:
    EventLogPayloadHeadersMiddleware();

private:
    void Decorate(HttpRequestContext& request) const override;

    std::string gameId;
};

}  // namespace Korvin::Scripting::KorvinHttp

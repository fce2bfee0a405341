// Writes each request and answer at the verbose level. Tokens, credentials and the device id are masked, and
// nothing in a body can make the request fail.
#pragma once

#include "packages/http/http_context.h"
#include "packages/logging/klogger.h"

namespace Korvin::Scripting::KorvinHttp {

class LoggingVerboseMiddleware final : public IHttpMiddleware {
public:
    explicit LoggingVerboseMiddleware(const IKLogger& logger) : logger(logger) {}

    Engine::Task<HttpResponseContext> ProcessAsync(HttpRequestContext* request, MiddlewareNextHandler next,
                                                   Engine::CancellationToken) override;

private:
    void LogRequest(const HttpRequestContext& request) const;
    void LogResponse(const HttpResponseContext& response) const;

    const IKLogger& logger;
};

}  // namespace Korvin::Scripting::KorvinHttp

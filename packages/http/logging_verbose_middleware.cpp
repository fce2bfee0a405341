/*
 * Logs a request before handing it to the rest of the chain and the response after it comes back,
 * passing both on unchanged. Headers, bodies and addresses go through a mask before they reach the
 * text. A new field in the output needs the same treatment if it can hold a secret.
 */
#include "packages/http/logging_verbose_middleware.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/net/http_log.h"

namespace Korvin::Scripting::KorvinHttp {

using namespace Engine;
using namespace Engine::HttpLog;

namespace {

std::string MaskedHeaders(const TextPairs& headers) {
    std::string text = "Headers:\n";
    for (const auto& [name, value] : headers)
        text += "  " + name + ": " + (IsSecret(name) ? Mask : value) + '\n';
    return text;
}

std::string MaskedBody(const HttpResponseContext& response) {
    try {
        // Masking works on the parsed JSON, so a body that cannot be parsed is not quoted at all:
        // the catch below reports its size alone.
        return DumpJson(Masked(response.ParseBody()), 2);
    } catch (const JsonException&) {
        return Format("({0} bytes, not JSON)", response.RawBody.size());
    }
}

}  // namespace

Task<HttpResponseContext> LoggingVerboseMiddleware::ProcessAsync(HttpRequestContext* request,
                                                                 MiddlewareNextHandler next,
                                                                 CancellationToken) {
    // Testing the level first spares the masking and formatting when verbose is off. An exception
    // from next passes through, and then no response is logged.
    if (logger.IsEnableFlags(LogLevel::Verbose)) LogRequest(*request);
    HttpResponseContext response = co_await next(request);
    if (logger.IsEnableFlags(LogLevel::Verbose)) LogResponse(response);
    co_return response;
}

void LoggingVerboseMiddleware::LogRequest(const HttpRequestContext& request) const {
    const std::string body =
        request.HasBody() ? "Request Body:\n" + DumpJson(Masked(request.Body), 2) + '\n' : "";
    logger.Verbose(Format("--> {0} {1}\n{2}{3}--> END {0}\n", request.Method,
                          MaskedUri(request.Uri().ToString()), MaskedHeaders(request.RequestHeaders()),
                          body));
}

void LoggingVerboseMiddleware::LogResponse(const HttpResponseContext& response) const {
    logger.Verbose(Format("<-- {0} {1} {2}\nResponse Body:\n{3}\n{4}", response.StatusCode,
                          StatusName(response.StatusCode), MaskedUri(response.Uri), MaskedBody(response),
                          MaskedHeaders(response.ResponseHeaders)));
}

}  // namespace Korvin::Scripting::KorvinHttp

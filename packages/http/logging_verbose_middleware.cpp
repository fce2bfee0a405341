#include "packages/http/logging_verbose_middleware.h"

#include <boost/beast/http/status.hpp>

#include "engine/core/format.h"
#include "engine/core/strings.h"

namespace Korvin::Scripting::KorvinHttp {

using namespace Engine;

namespace {

constexpr const char* Mask = "***";

bool IsSecret(const std::string& name) {
    const std::string lower = ToLower(name);
    return lower == "authorization" || Contains(lower, "token") || Contains(lower, "credential") ||
           lower.ends_with("uuid");
}

Json Masked(Json json) {
    // An event's payload is JSON inside a text.
    if (json.is_string() && json.get_ref<const std::string&>().starts_with('{')) {
        try {
            return DumpJson(Masked(ParseJson(json.get<std::string>())));
        } catch (const JsonException&) {
            return json;
        }
    }
    if (!json.is_structured()) return json;
    for (auto& item : json.items())
        item.value() = IsSecret(item.key()) ? Json(Mask) : Masked(std::move(item.value()));
    return json;
}

std::string MaskedUri(const std::string& address) {
    const std::optional<Uri> uri = Uri::TryParseAbsolute(address);
    std::string text = address.substr(0, address.find('?'));
    char separator = '?';
    for (const auto& [name, value] : uri ? uri->QueryItems() : TextPairs()) {
        text += std::exchange(separator, '&') + name + '=' + (IsSecret(name) ? Mask : value);
    }
    return text;
}

std::string MaskedHeaders(const TextPairs& headers) {
    std::string text = "Headers:\n";
    for (const auto& [name, value] : headers)
        text += "  " + name + ": " + (IsSecret(name) ? Mask : value) + '\n';
    return text;
}

std::string MaskedBody(const HttpResponseContext& response) {
    try {
        return DumpJson(Masked(response.ParseBody()), 2);
    } catch (const JsonException&) {
        return Format("({0} bytes, not JSON)", response.RawBody.size());
    }
}

// "NotFound" for 404.
std::string StatusName(int status) {
    namespace http = boost::beast::http;
    const http::status known = http::int_to_status(status);
    const bool isStandard = known != http::status::unknown && status != 444 && status != 499 && status != 599;
    return isStandard ? ReplaceAll(std::string(http::obsolete_reason(known)), " ", "") : "Unknown";
}

}  // namespace

Task<HttpResponseContext> LoggingVerboseMiddleware::ProcessAsync(HttpRequestContext* request,
                                                                 MiddlewareNextHandler next,
                                                                 CancellationToken) {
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

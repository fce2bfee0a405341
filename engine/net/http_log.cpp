#include "engine/net/http_log.h"

#include <map>

#include <boost/beast/http/status.hpp>

#include "engine/core/strings.h"
#include "engine/net/uri.h"

namespace Engine::HttpLog {

bool IsSecret(const std::string& name) {
    const std::string lower = ToLower(name);
    return lower == "authorization" || Contains(lower, "token") || Contains(lower, "credential") ||
           Contains(lower, "secret") || lower.ends_with("uuid");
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

std::string ReasonPhrase(int status) {
    namespace http = boost::beast::http;
    const http::status known = http::int_to_status(status);
    const bool isStandard = known != http::status::unknown && status != 444 && status != 499 && status != 599;
    return isStandard ? std::string(http::obsolete_reason(known)) : "Unknown";
}

// The names of the standard enumeration of statuses. They are not the reason phrases without their spaces:
// 413 is "RequestEntityTooLarge", and 103 and 306 have a name but no phrase here.
std::string StatusName(int status) {
    static const std::map<int, std::string_view> names = {
        {100, "Continue"},
        {101, "SwitchingProtocols"},
        {102, "Processing"},
        {103, "EarlyHints"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {203, "NonAuthoritativeInformation"},
        {204, "NoContent"},
        {205, "ResetContent"},
        {206, "PartialContent"},
        {207, "MultiStatus"},
        {208, "AlreadyReported"},
        {226, "IMUsed"},
        {300, "MultipleChoices"},
        {301, "MovedPermanently"},
        {302, "Found"},
        {303, "SeeOther"},
        {304, "NotModified"},
        {305, "UseProxy"},
        {306, "Unused"},
        {307, "TemporaryRedirect"},
        {308, "PermanentRedirect"},
        {400, "BadRequest"},
        {401, "Unauthorized"},
        {402, "PaymentRequired"},
        {403, "Forbidden"},
        {404, "NotFound"},
        {405, "MethodNotAllowed"},
        {406, "NotAcceptable"},
        {407, "ProxyAuthenticationRequired"},
        {408, "RequestTimeout"},
        {409, "Conflict"},
        {410, "Gone"},
        {411, "LengthRequired"},
        {412, "PreconditionFailed"},
        {413, "RequestEntityTooLarge"},
        {414, "RequestUriTooLong"},
        {415, "UnsupportedMediaType"},
        {416, "RequestedRangeNotSatisfiable"},
        {417, "ExpectationFailed"},
        {421, "MisdirectedRequest"},
        {422, "UnprocessableEntity"},
        {423, "Locked"},
        {424, "FailedDependency"},
        {426, "UpgradeRequired"},
        {428, "PreconditionRequired"},
        {429, "TooManyRequests"},
        {431, "RequestHeaderFieldsTooLarge"},
        {451, "UnavailableForLegalReasons"},
        {500, "InternalServerError"},
        {501, "NotImplemented"},
        {502, "BadGateway"},
        {503, "ServiceUnavailable"},
        {504, "GatewayTimeout"},
        {505, "HttpVersionNotSupported"},
        {506, "VariantAlsoNegotiates"},
        {507, "InsufficientStorage"},
        {508, "LoopDetected"},
        {510, "NotExtended"},
        {511, "NetworkAuthenticationRequired"},
    };
    const auto found = names.find(status);
    return std::string(found == names.end() ? "Unknown" : found->second);
}

}  // namespace Engine::HttpLog

#include "engine/net/http_log.h"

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

std::string StatusName(int status) {
    return ReplaceAll(ReasonPhrase(status), " ", "");
}

}  // namespace Engine::HttpLog

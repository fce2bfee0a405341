#include "engine/net/uri.h"

#include <curl/curl.h>

#include <memory>

#include "engine/core/encoding.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"

namespace Engine {
namespace {

class Parser {
public:
    // A second address is resolved against the first.
    bool Read(std::string_view address) {
        return address.find('\0') == std::string_view::npos &&
               curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(),
                            CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    }

    std::string Get(CURLUPart part, unsigned flags = CURLU_NO_DEFAULT_PORT) const {
        char* found = nullptr;
        curl_url_get(url.get(), part, &found, flags);
        const std::unique_ptr<char, decltype(&curl_free)> owner(found, curl_free);
        return found ? found : "";
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url{curl_url(), curl_url_cleanup};
};

Parser Parsed(const std::string& address) {
    Parser parser;
    parser.Read(address);
    return parser;
}

FormatException NotAnAddress(std::string_view text) {
    return FormatException("\"" + std::string(text.substr(0, text.find('?'))) +
                           "\" is not a valid absolute URI.");
}

std::string DecodeQueryText(std::string_view text) {
    return UrlDecode(ReplaceAll(text, "+", " "));
}

}  // namespace

std::optional<Uri> Uri::TryParseAbsolute(std::string_view text) {
    Parser parser;
    if (!parser.Read(text)) return std::nullopt;
    return Uri(parser.Get(CURLUPART_URL));
}

Uri Uri::ParseAbsolute(std::string_view text) {
    if (std::optional<Uri> uri = TryParseAbsolute(text)) return *uri;
    throw NotAnAddress(text);
}

Uri Uri::Resolve(std::string_view reference) const {
    if (reference.empty()) return *this;
    Parser parser = Parsed(text);
    if (!parser.Read(reference)) throw NotAnAddress(reference);
    return Uri(parser.Get(CURLUPART_URL));
}

std::string Uri::Host() const {
    return ToLower(Parsed(text).Get(CURLUPART_HOST));
}

int Uri::Port() const {
    return ParseInteger(Parsed(text).Get(CURLUPART_PORT, CURLU_DEFAULT_PORT)).value_or(0);
}

std::string Uri::Origin() const {
    const Parser parser = Parsed(text);
    const std::string port = parser.Get(CURLUPART_PORT);
    return parser.Get(CURLUPART_SCHEME) + "://" + Host() + (port.empty() ? "" : ":" + port);
}

std::string Uri::AbsolutePath() const {
    return Parsed(text).Get(CURLUPART_PATH);
}

TextPairs Uri::QueryItems() const {
    TextPairs items;
    for (const std::string& item :
         Split(Parsed(text).Get(CURLUPART_QUERY), '&', SplitOptions::RemoveEmptyEntries)) {
        const std::size_t equals = item.find('=');
        items.emplace_back(DecodeQueryText(item.substr(0, equals)),
                           equals == std::string::npos ? "" : DecodeQueryText(item.substr(equals + 1)));
    }
    return items;
}

Uri Uri::WithQuery(const TextPairs& items) const {
    std::string result = text.substr(0, text.find_first_of("?#"));
    char separator = '?';
    for (const auto& [name, value] : items) {
        result += std::exchange(separator, '&') + name + '=' + ReplaceAll(UrlEncode(value), "%20", "+");
    }
    return ParseAbsolute(result + text.substr(std::min(text.find('#'), text.size())));
}

}  // namespace Engine

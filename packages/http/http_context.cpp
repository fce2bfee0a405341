#include "packages/http/http_context.h"

#include <algorithm>

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "packages/http/korvin_http_klog.h"

namespace Korvin::Scripting::KorvinHttp {

using namespace Engine;

namespace {

std::string& ValueOf(TextPairs& pairs, const std::string& name) {
    const auto found = std::ranges::find(pairs, name, &TextPairs::value_type::first);
    return found == pairs.end() ? pairs.emplace_back(name, "").second : found->second;
}

}  // namespace

const std::string* FindPair(const TextPairs& pairs, const std::string& name) {
    const auto found = std::ranges::find(pairs, name, &TextPairs::value_type::first);
    return found == pairs.end() ? nullptr : &found->second;
}

void HttpRequestContext::AppendQueryParam(const std::string& name, const std::string& value) {
    uri = UriBuilderExt::AppendQueryParams(uri, {{name, value}});
}

void HttpRequestContext::SetHeader(const std::string& key, std::string value) {
    ValueOf(headers, key) = std::move(value);
}

void HttpRequestContext::AppendHeaders(const TextPairs& more) {
    for (const auto& [key, value] : more) SetHeader(key, value);
}

void HttpRequestContext::ResetMiddleware(const IHttpMiddleware& currentMiddleware) {
    const auto found = std::ranges::find(*middlewares, &currentMiddleware, &Middlewares::value_type::get);
    cursor = found == middlewares->end() ? -1 : static_cast<int>(found - middlewares->begin());
}

Json HttpResponseContext::ParseBody() const {
    try {
        return IsBlank(RawBody) ? Json() : ParseJson(RawBody);
    } catch (const JsonException&) {
        // The parser's own message quotes the text, which may hold a token.
        throw JsonException(
            Format("The answer ({0} bytes, status {1}) is not JSON.", RawBody.size(), StatusCode));
    }
}

void HttpResponseContext::WarnOfUnreadableBody(const JsonException& error) {
    KorvinHttpKLog::Warning("Failed to parse response body: " + error.Message());
}

Uri UriBuilderExt::ResolveUri(const std::optional<Uri>& baseAddress, const std::string& target) {
    return baseAddress ? baseAddress->Resolve(target) : Uri::ParseAbsolute(target);
}

Uri UriBuilderExt::AppendQueryParams(const Uri& uri, const TextPairs& queryParams) {
    if (queryParams.empty()) return uri;
    TextPairs merged;
    for (const TextPairs& items : {uri.QueryItems(), queryParams}) {
        for (const auto& [name, value] : items) {
            const bool repeats = FindPair(merged, name);
            ValueOf(merged, name) += repeats ? "," + value : value;
        }
    }
    return uri.WithQuery(merged);
}

}  // namespace Korvin::Scripting::KorvinHttp

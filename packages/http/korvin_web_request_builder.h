// Assembles a client from a base address and middlewares. It can build more than once.
#pragma once

#include <map>

#include "packages/http/korvin_http_klog.h"
#include "packages/http/korvin_web_request.h"

namespace Korvin::Scripting::KorvinHttp {

class KorvinWebRequestBuilder {
public:
    KorvinWebRequestBuilder& UseBaseAddress(Engine::Uri baseAddress);
    // Lower orders run first, and equal ones in the order they were added.
    KorvinWebRequestBuilder& AddMiddleware(std::shared_ptr<IHttpMiddleware> middleware, int order = 0);
    KorvinWebRequest Build() const;

    // The pairs are read anew for every request.
    KorvinWebRequestBuilder& AppendDefaultHeaders(std::shared_ptr<const Engine::TextPairs> headers);
    KorvinWebRequestBuilder& AppendDefaultQueryParams(std::shared_ptr<const Engine::TextPairs> queryParams);
    // "gameId" and "env".
    KorvinWebRequestBuilder& UseKorvinQueryParams();
    KorvinWebRequestBuilder& UseEventLogPayloadHeaders();
    KorvinWebRequestBuilder& UseKorvinHeaders();
    // Runs last, so it sees the request as it is sent. The logger must outlive the client.
    KorvinWebRequestBuilder& UseRequestResponseVerboseLogging(
        const IKLogger& logger = KorvinHttpKLog::Logger());

private:
    std::optional<Engine::Uri> baseAddress;
    std::multimap<int, std::shared_ptr<IHttpMiddleware>> middlewares;
};

}  // namespace Korvin::Scripting::KorvinHttp

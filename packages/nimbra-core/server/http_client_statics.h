// A server's plain way to call another: one time limit for the process, and failures logged. Main thread
// only.
#pragma once

#include "engine/core/json.h"
#include "engine/net/web_request.h"

namespace Nimbra::V2::Core::Http {

namespace HttpDefaultConfiguration {
inline constexpr int timeOut = 15;
inline constexpr const char* contentType = "application/json";
}  // namespace HttpDefaultConfiguration

struct HttpResponseContext {
    // The HTTP status.
    int errorCode = 0;
    // The body of a success.
    std::optional<std::string> resultMessage;
};

namespace HttpClientStatics {

// In seconds.
void SetTimeout(int timeout);
inline void Initialize(int timeout) {
    SetTimeout(timeout);
}

// Any status is a result. Without an answer it throws.
Engine::Task<HttpResponseContext> SendRequest(Engine::WebRequest msg);
// The exchange as the parameters of a log entry, with its secrets masked.
Engine::Task<Engine::Json> GetHttpLogParamAsync(Engine::WebRequest request, Engine::WebResponse response);

}  // namespace HttpClientStatics
}  // namespace Nimbra::V2::Core::Http

#include "packages/nimbra-core/server/http_client_statics.h"

#include "engine/core/format.h"
#include "engine/net/http_log.h"
#include "packages/nimbra-core/logging/kor_log.h"

namespace Nimbra::V2::Core::Http {
using namespace Engine;

namespace {

int timeoutSeconds = HttpDefaultConfiguration::timeOut;

}  // namespace

void HttpClientStatics::SetTimeout(int timeout) {
    if (timeout <= 0) throw ArgumentOutOfRangeException("timeout");
    timeoutSeconds = timeout;
}

Task<HttpResponseContext> HttpClientStatics::SendRequest(WebRequest msg) {
    msg.Limits = {
        .ConnectSeconds = 0, .StallSeconds = 0, .TotalSeconds = static_cast<double>(timeoutSeconds)};
    try {
        WebResponse response = co_await SendWebRequest(msg);
        if (response.Status == 0) {
            throw IOException(Format("response is error [url:{0}]", HttpLog::MaskedUri(msg.Url)),
                              std::make_exception_ptr(IOException(response.Error)));
        }
        if (response.IsSuccess()) co_return HttpResponseContext{response.Status, std::move(response.Body)};
        KorLog::InternalError(
            Format("Failed to recv response message [statusCode:{0}]", HttpLog::StatusName(response.Status)));
        co_return HttpResponseContext{response.Status};
    } catch (const Exception& error) {
        KorLog::InternalError(error.Message());
        throw Exception(error.Message(), error.InnerException());
    }
}

Task<Json> HttpClientStatics::GetHttpLogParamAsync(WebRequest request, WebResponse response) {
    Json headers = Json::object();
    for (const auto& [name, value] : request.Headers) headers[name] = value;
    co_return HttpLog::Masked({{"request",
                                {{"Method", request.Method},
                                 {"RequestUri", HttpLog::MaskedUri(request.Url)},
                                 {"Headers", headers}}},
                               {"response",
                                {{"HttpStatusCode", response.Status},
                                 {"ReasonPhrase", HttpLog::ReasonPhrase(response.Status)},
                                 {"Content", response.Body}}}});
}

}  // namespace Nimbra::V2::Core::Http

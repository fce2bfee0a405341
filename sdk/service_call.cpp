#include "sdk/service_call.h"

#include "engine/core/format.h"
#include "engine/net/services_address.h"
#include "engine/net/web_request.h"

namespace Sdk {

using namespace Engine;

namespace {

Task<Json> Call(std::string path, WebRequest request) {
    request.Url = ServicesAddress::Expand("{services}") + path;
    const WebResponse response = co_await SendWebRequest(std::move(request));
    if (response.Status == 0) throw ServiceCallException(path + ": " + response.Error, 0);
    if (!response.IsSuccess()) {
        throw ServiceCallException(Format("{0} answered {1}.", path, response.Status), response.Status);
    }
    try {
        co_return ParseJson(response.Body);
    } catch (const JsonException&) {
        throw ServiceCallException(path + " did not answer in JSON.", response.Status);
    }
}

}  // namespace

Task<Json> GetFromServices(std::string path) {
    return Call(std::move(path), {});
}

Task<Json> PostToServices(std::string path, Json body) {
    return Call(
        std::move(path),
        {.Method = "POST", .Headers = {{"Content-Type", "application/json"}}, .Body = DumpJson(body)});
}

}  // namespace Sdk

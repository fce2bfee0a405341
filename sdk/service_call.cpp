#include "sdk/service_call.h"

#include "engine/core/file_faults.h"
#include "engine/core/format.h"
#include "engine/net/services_address.h"
#include "engine/net/web_request.h"

namespace Sdk {

using namespace Engine;

namespace {

// The services name a file of theirs that they cannot use in the error of their answer.
std::exception_ptr FileFaultOf(const WebResponse& response) {
    if (response.Status != 500) return nullptr;
    Json answer;
    try {
        answer = ParseJson(response.Body);
    } catch (const JsonException&) {
        return nullptr;
    }
    if (!answer.is_object() || !answer.contains("error") || !answer["error"].is_object()) return nullptr;
    const Json& error = answer["error"];
    const Json file = error.value("file", Json());
    const Json message = error.value("message", Json());
    if (!file.is_string() || file.get_ref<const std::string&>().empty() || !message.is_string())
        return nullptr;
    return std::make_exception_ptr(FileFaultException(
        file.get<std::string>(), "The services cannot use a file of theirs: " + message.get<std::string>()));
}

Task<Json> Call(std::string path, WebRequest request) {
    request.Url = ServicesAddress::Expand("{services}") + path;
    const WebResponse response = co_await SendWebRequest(std::move(request));
    if (response.Status == 0) throw ServiceCallException(path + ": " + response.Error, 0);
    if (!response.IsSuccess()) {
        throw ServiceCallException(Format("{0} answered {1}.", path, response.Status), response.Status,
                                   FileFaultOf(response));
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

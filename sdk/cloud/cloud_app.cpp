/*
 * Reaches callable functions and stored objects over HTTP at the local services, and turns failed
 * answers into ServiceCallException. A download is held in memory whole before it is written to
 * disk.
 */
#include "sdk/cloud/cloud_app.h"

#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/thread_pool.h"
#include "engine/net/services_address.h"
#include "engine/net/web_request.h"
#include "sdk/cloud/cloud_project.h"
#include "sdk/service_call.h"

namespace Sdk {
using namespace Engine;

namespace {

std::string ObjectUrl(std::string_view bucketUrl, const std::string& objectPath) {
    constexpr std::string_view Scheme = "gs://";
    if (!bucketUrl.starts_with(Scheme))
        throw ArgumentException("A bucket's address begins with gs://.", "bucketUrl");
    std::string url =
        ServicesAddress::Expand("{services}/storage/") + UrlEncode(bucketUrl.substr(Scheme.size()));
    for (const std::string& segment : Split(objectPath, '/')) url += "/" + UrlEncode(segment);
    return url;
}

class CloudAppStandIn final : public CloudApp {
public:
    // The stand-in needs nothing that the program is not linked with.
    Task<DependencyStatus> CheckDependenciesAsync() override { co_return DependencyStatus::Available; }

    std::string ProjectId() override { return CloudProject::Load().ProjectId; }

    Task<Json> CallFunctionAsync(std::string region, std::string name) override {
        const Json request = {{"data", nullptr}};
        const Json answer =
            co_await PostToServices("/functions/" + UrlEncode(region) + "/" + UrlEncode(name), request);
        // The call itself succeeded, so the exception carries status 200. Callers cannot take that
        // status to mean there is a result.
        if (!answer.contains("result")) throw ServiceCallException(name + " answered without a result.", 200);
        co_return answer["result"];
    }

    Task<> DownloadAsync(std::string bucketUrl, std::string objectPath, std::filesystem::path destination,
                         Progress progress, CancellationToken token) override {
        WebRequest request{.Url = ObjectUrl(bucketUrl, objectPath)};
        // The total is unknown while bytes arrive. The call after the write reports the full size
        // as both numbers.
        if (progress) request.OnProgress = [progress](std::int64_t received) { progress(received, -1); };
        WebResponse response = co_await SendWebRequest(std::move(request), token);
        // Status 0 means that no HTTP answer came, so the error text is given in place of a
        // status.
        if (response.Status == 0) throw ServiceCallException(objectPath + ": " + response.Error, 0);
        if (!response.IsSuccess())
            throw ServiceCallException(Format("{0} answered {1}.", objectPath, response.Status),
                                       response.Status);

        // Taken before the body is moved into the lambda below, which leaves the response without
        // it.
        const auto size = std::ssize(response.Body);
        // Reached only after a successful answer, so a failed request leaves the destination as it
        // was.
        co_await OnPool(
            [destination, bytes = std::move(response.Body)] { WriteFileAtomically(destination, bytes); });
        if (progress) progress(size, size);
    }
};

}  // namespace

std::unique_ptr<CloudApp> CloudApp::CreateStandIn() {
    return std::make_unique<CloudAppStandIn>();
}

}  // namespace Sdk

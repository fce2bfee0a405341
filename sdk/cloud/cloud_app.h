// The cloud project that the app belongs to, with its callable functions and its object storage. The stand-in
// talks to the local services.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/core/cancellation.h"
#include "engine/core/json.h"
#include "engine/core/task.h"
#include "sdk/replaceable.h"

namespace Sdk {

enum class DependencyStatus { Available, Unavailable };
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, Unavailable)

class CloudException : public Engine::Exception {
public:
    CloudException(int errorCode, std::string message)
        : Exception(std::move(message)), ErrorCode(errorCode) {}

    int ErrorCode;
};

// The tasks throw when a service refuses or cannot be reached (ServiceCallException from the stand-in).
class CloudApp : public Replaceable<CloudApp> {
public:
    // The total is -1 while it is unknown.
    using Progress = std::function<void(std::int64_t bytesTransferred, std::int64_t totalByteCount)>;

    static std::unique_ptr<CloudApp> CreateStandIn();

    virtual Engine::Task<DependencyStatus> CheckDependenciesAsync() = 0;
    virtual std::string ProjectId() = 0;
    // Calls the function without data, and gives its result.
    virtual Engine::Task<Engine::Json> CallFunctionAsync(std::string region, std::string name) = 0;
    // From a bucket such as "gs://name". Progress, which may be empty, is reported on the main thread.
    virtual Engine::Task<> DownloadAsync(std::string bucketUrl, std::string objectPath,
                                         std::filesystem::path destination, Progress progress,
                                         Engine::CancellationToken token) = 0;
};

}  // namespace Sdk

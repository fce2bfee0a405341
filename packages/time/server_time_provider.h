// Where the server time comes from: NTP, or failing that the server-time function.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "engine/core/cancellation.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"

namespace Korvin::Time {

struct ServerTimeDto {
    Engine::DateTime Datetime;
    bool IsServerTime = false;

    static ServerTimeDto CreateFailed() { return {Engine::DateTime::UtcNow(), false}; }
};
BOOST_DESCRIBE_STRUCT(ServerTimeDto, (), (Datetime, IsServerTime))

class IServerTimeProvider {
public:
    virtual ~IServerTimeProvider() = default;
    // A failure is an answer that is not a server time.
    virtual Engine::Task<ServerTimeDto> FetchServerTimeAsync(Engine::CancellationToken token) = 0;
};

class ServerTimeProvider final : public IServerTimeProvider {
public:
    // Reads its addresses from KorvinTimeSettings.
    ServerTimeProvider();

    std::string NtpServerUrl, HttpServerUrl;
    int NtpPort = 0;

    Engine::Task<ServerTimeDto> FetchServerTimeAsync(Engine::CancellationToken token) override;

private:
    Engine::Task<ServerTimeDto> FetchTimeFromNtpAsync(Engine::CancellationToken token) const;
    Engine::Task<ServerTimeDto> FetchTimeFromCloudFuncAsync(Engine::CancellationToken token) const;
};

}  // namespace Korvin::Time

// The one clock that rules and logs read. It is the device's until a server clock is installed. Any thread
// may read.
#pragma once

#include <memory>

#include "engine/core/cancellation.h"
#include "engine/core/date_time.h"
#include "engine/core/task.h"

namespace Korvin::Time {

// Korea Standard Time is UTC+9 all year.
Engine::DateTime ToKstFromUtc(Engine::DateTime utc);

struct ServerTimeResult {
    Engine::DateTime Utc;
    Engine::DateTime Kst;
    Engine::DateTime LocalTime;
    bool IsServerTime = false;
};

class IKorvinTime {
public:
    virtual ~IKorvinTime() = default;

    virtual Engine::DateTime Utc() const = 0;
    virtual Engine::DateTime Kst() const { return ToKstFromUtc(Utc()); }
    virtual Engine::DateTime LocalTime() const { return Utc().ToLocalTime(); }
    virtual bool IsServerTime() const = 0;
    // How far the device's clock is ahead of the server's.
    virtual Engine::TimeSpan ServerTimeOffset() const = 0;
    virtual Engine::Task<> UpdateServerTimeAsync(Engine::CancellationToken token) = 0;
    // Fetches only while no server time is held.
    Engine::Task<ServerTimeResult> GetOrFetchServerTimeAsync(Engine::CancellationToken token);
};

class SystemKorvinTime final : public IKorvinTime {
public:
    Engine::DateTime Utc() const override { return Engine::DateTime::UtcNow(); }
    bool IsServerTime() const override { return false; }
    Engine::TimeSpan ServerTimeOffset() const override { return {}; }
    Engine::Task<> UpdateServerTimeAsync(Engine::CancellationToken) override { co_return; }
};

namespace KorvinTime {

void SetKorvinTime(std::shared_ptr<IKorvinTime> korvinTimeImpl);

Engine::DateTime Utc();
Engine::DateTime Kst();
Engine::DateTime LocalTime();
bool IsServerTime();
Engine::TimeSpan ServerTimeOffset();
Engine::Task<> UpdateServerTimeAsync(Engine::CancellationToken token = {});
Engine::Task<ServerTimeResult> GetOrFetchServerTimeAsync(Engine::CancellationToken token = {});

}  // namespace KorvinTime
}  // namespace Korvin::Time

// An instant that knows which clock it was read from, and the clocks that the session reads.
#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace Korvin::Session {

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual Engine::DateTime UtcNow() const = 0;
    virtual bool IsServerTime() const = 0;
    virtual Engine::DateTime DeviceUtcNow() const = 0;
};

class KorvinTimeProvider final : public ITimeProvider {
public:
    Engine::DateTime UtcNow() const override;
    bool IsServerTime() const override;
    Engine::DateTime DeviceUtcNow() const override;
};

struct TimeInfo {
    TimeInfo() = default;
    TimeInfo(Engine::DateTime utc, bool isServerTime);

    std::string ToString() const;

    Engine::DateTime Utc;
    Engine::DateTimeOffset UtcDateTimeOffset;
    bool IsServerTime = false;
};

// Moves a reading of the device's clock onto the server's, once that is known.
TimeInfo ToServerTimeInfo(const TimeInfo& timeInfo, const ITimeProvider& provider);

}  // namespace Korvin::Session

// The clock and the connectivity, as the client needs them.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/event.h"

namespace Korvin::Analytics::EventLogging {

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual Engine::DateTime UtcNow() const = 0;
    virtual bool IsServerTime() const = 0;
};

class ServerTimeProvider final : public ITimeProvider {
public:
    Engine::DateTime UtcNow() const override;
    bool IsServerTime() const override;
};

class IInternetConnectivity {
public:
    virtual ~IInternetConnectivity() = default;
    virtual bool IsConnected() const = 0;
    virtual Engine::Event<>& ConnectedEvent() = 0;
};

class InternetConnectivity final : public IInternetConnectivity {
public:
    // Starts the shared watcher's loop.
    InternetConnectivity();
    bool IsConnected() const override;
    Engine::Event<>& ConnectedEvent() override;
};

}  // namespace Korvin::Analytics::EventLogging

// A sink of events, and its way to hand back one that it could not deliver.
#pragma once

#include <functional>
#include <memory>

#include "packages/event-logging/event_data.h"

namespace Korvin::Analytics::EventLogging {

class IEventLogger {
public:
    virtual ~IEventLogger() = default;

    // Its one bit.
    virtual LoggerOptions LoggerOption() const = 0;
    // An exception is logged, and costs only this sink the event.
    virtual void SendGameEvent(const GameEventLogData& event) = 0;
    // No sink supports it.
    virtual void SendCustomEvent(const std::string& message, const std::string& eventName,
                                 const Engine::Json& payload, const EventLogConfig& config,
                                 const EventLogUserProperty& userProperty);

protected:
    // Has the event stored, to come back later to this sink alone.
    void RetryLater(GameEventLogData event) const;
};

using EventLoggers = std::vector<std::shared_ptr<IEventLogger>>;

namespace EventSendingFailHandler {
void SetOnEventSendingFail(std::function<void(const GameEventLogData&)> callback);
// Without a callback the event is dropped.
void HandleSendFailure(const GameEventLogData& event);
}  // namespace EventSendingFailHandler

}  // namespace Korvin::Analytics::EventLogging
